/*
 * Returns at once from showHelp, leaving the screen as it was.
 */
#include "screen/help.h"

void showHelp() {}
