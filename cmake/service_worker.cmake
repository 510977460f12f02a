# SPDX-FileCopyrightText: 2026 The quolvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DTEMPLATE=... -DOUTPUT=... -DFILES=a;b;... -P service_worker.cmake writes the page's service
# worker: the files it caches, by their paths below its own folder, and a build id from their contents,
# so a new build gets a new cache.
get_filename_component(root ${OUTPUT} DIRECTORY)
set(hashes "")
set(names "")
foreach(file ${FILES})
  file(SHA256 ${file} hash)
  string(APPEND hashes ${hash})
  file(RELATIVE_PATH name ${root} ${file})
  list(APPEND names "'${name}'")
endforeach()
string(SHA256 buildHash "${hashes}")
string(SUBSTRING ${buildHash} 0 16 QUOLVANE_BUILD_ID)
# The page's address is its folder, which a navigation asks for.
list(PREPEND names "'./'")
list(JOIN names ", " QUOLVANE_CACHED_FILES)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
