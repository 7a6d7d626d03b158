#include "tests/editor/edit_driver.h"

#include <string>

#include "editor/editor.h"
#include "platform/input/input.h"
#include "render/render.h"

std::string EditorDriver::PanelLabels() {
    std::string all;
    for (int32_t i = editBaseButtons; i < numEditButtons; i++) {
        all += editButtons[i].label;
        all += "\n";
    }
    return all;
}

void EditorDriver::Hold(int32_t key, bool down) {
    inputKeys[key] = down ? 1 : 0;
    inputKeysUsed[key] = 0;
}

void EditorDriver::Frame(std::initializer_list<int32_t> keys) {
    for (int32_t key : keys) {
        Hold(key, true);
    }
    Edit_Frame();
    for (int32_t key : keys) {
        Hold(key, false);
    }
}

void EditorDriver::PointAtScreen(int32_t x, int32_t y) {
    inputPointerX = x;
    inputPointerY = y;
    Edit_UpdateMouse();
}

void EditorDriver::PointAtMap(int32_t x, int32_t y) {
    PointAtScreen(x + cameraX, y + cameraY);
}

void EditorDriver::Press() {
    inputMouse[0] = 1;
    Edit_MousePress();
}

void EditorDriver::Release() {
    inputMouse[0] = 0;
    Edit_MouseRelease();
}

void EditorDriver::Click() {
    Press();
    Release();
}

int32_t EditorDriver::ButtonOf(int32_t command, int32_t kind) {
    for (int32_t i = editBaseButtons; i < numEditButtons; i++) {
        if (editButtons[i].param == command && editButtons[i].kind == kind) {
            return i;
        }
    }
    return -1;
}
