// SPDX-FileCopyrightText: 2026 The quolvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hosts/headless/worksheet_file.h"

#include "hosts/headless/output_file.h"
#include "practice/practice_set.h"
#include "practice/worksheet.h"

// Builds the set's page as one string in memory, passes it to the file writer and turns the
// writer's outcome into the failure line.
std::optional<std::string> writeWorksheetFile(const std::string& path, int setNumber, const std::string& pageLink) {
  return outputFailureLine(path, writeOutputFile(path, worksheetHtml(practiceSet(setNumber), pageLink)));
}
