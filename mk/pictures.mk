# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The README's pictures of the five modes, rendered by the program itself.
.PHONY: pictures

pictures: build
	./build/quolvane --headless --keys "B" --png docs/mode1.png
	./build/quolvane --headless --keys "B2" --png docs/mode2.png
	./build/quolvane --headless --keys "B3" --png docs/mode3.png
	./build/quolvane --headless --keys "B4" --png docs/mode4.png
	./build/quolvane --headless --keys "4S" --png docs/mode4-20-21-29.png
	./build/quolvane --headless --keys "B5" --png docs/mode5.png
