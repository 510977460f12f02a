#pragma once

// Start-up and the command loop; returns when the user ends the program with Q.
// The host must be attached to the screen surface first.
void runProgram();
