// Screenshots in the browser build: the page keeps no files that last, so none is written.
#include "framework/display/display.h"

bool saveScreenshot(const char*) { return false; }
