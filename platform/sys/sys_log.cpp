// The log file and the error and warning reports.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "frontend/gui.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

uint8_t sysLogStarted = 0;

namespace {

// The main thread and the game thread both write lines; the lock keeps the
// first-line deletion and each append whole. Every line is still one
// open-append-close, so the log is complete up to a crash.
std::mutex logLock;

const char kLogFolder[] = "user";
const char kLogPath[] = "user/log." SYS_PROGRAM_WORD ".txt";

// Longest report line that is composed before logging.
const int kReportLength = 1024;
// Longest text a report hands to the screen.
const int kNoticeLength = 128;
// Longest value or event part of a warning.
const int kPartLength = 128;

void AppendLogLine(const char* text) {
    std::lock_guard<std::mutex> guard(logLock);
    if (!sysLogStarted) {
        // On a first start the folder does not exist yet; the log's first
        // lines come before the configuration creates it.
        OS_CreateFolder(kLogFolder);
        OS_DeleteFile(kLogPath);
    }
    char line[4096 + 2];
    snprintf(line, sizeof(line), "%s\n", text);
    if (OS_AppendText(kLogPath, line)) {
        sysLogStarted = 1;
    }
}

}  // namespace

void Sys_Printf(const char* format, ...) {
    char text[4096];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    AppendLogLine(text);
}

void Sys_Error(const char* message, const char* reporter, bool fatal) {
    Sys_Printf("--------------\n** ERROR [%s]: %s\n--------------", reporter, message);
    if (!fatal) {
        char notice[kNoticeLength];
        snprintf(notice, sizeof(notice), "ERROR [%s]: %s", reporter, message);
        GUI_Notice(notice, 2);
        return;
    }
    Input_ClipCursor(false);
    Sys_KillWindow();
}

namespace {

// A value or event is often a raw script line: one report stays one log
// line, so it ends at its first line break.
void FormatPart(char* out, size_t size, const char* label, const char* text) {
    out[0] = 0;
    int length = text ? (int)strcspn(text, "\r\n") : 0;
    if (length == 0) {
        return;
    }
    snprintf(out, size, " [%s: %.*s]", label, length, text);
}

}  // namespace

void Sys_Warning(const char* message, const char* value, const char* reporter, const char* event) {
    char valuePart[kPartLength];
    char eventPart[kPartLength];
    FormatPart(valuePart, sizeof(valuePart), "value", value);
    FormatPart(eventPart, sizeof(eventPart), "event", event);
    // Composed first and logged as plain text: a percent sign in a message
    // or value is not a format directive.
    char line[kReportLength];
    snprintf(line, sizeof(line), "**WARNING [%s]: %s%s%s", reporter, message, valuePart, eventPart);
    Sys_Printf("%s", line);

    char notice[kNoticeLength];
    snprintf(notice, sizeof(notice), "WARNING: %s%s", message, valuePart);
    GUI_Notice(notice, 2);
}

void Sys_WarningInt(const char* message, int value, const char* reporter, const char* event) {
    char number[16];
    snprintf(number, sizeof(number), "%d", value);
    Sys_Warning(message, number, reporter, event);
}

PLIXO_GAME_END
