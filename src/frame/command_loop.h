#pragma once

// Reads keys and runs commands until Q; the first pass runs E without reading a key.
void runCommandLoop();
