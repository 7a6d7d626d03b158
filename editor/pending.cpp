// Placeholders for editor state whose real owner is not built yet. Each one
// goes when its real version lands.
#include "editor/edit.h"

uint8_t editActive = 0;
