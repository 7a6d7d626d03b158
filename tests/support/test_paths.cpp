/*
 * Turns the build's two folder macros into linkable string constants.
 */
#include "tests/support/test_paths.h"

const char testSourceDir[] = PLIXO_SOURCE_DIR;
const char testBinaryDir[] = PLIXO_BINARY_DIR;
