// The log file and the error and warning reports.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <mutex>

#include "frontend/gui.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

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

// The error a failed start-up ended on: the last fatal one, else the first
// one of the run.
char startError[kNoticeLength] = "";
bool startErrorFatal = false;

// The warnings made once a level, by a hash of their words; a ring once
// full, so a level of many different reports may repeat the oldest.
const int kLevelReports = 256;
uint32_t levelReports[kLevelReports];
int numLevelReports = 0;
int nextLevelReport = 0;
std::mutex levelReportLock;

uint32_t HashWords(uint32_t hash, const char* text) {
    for (const char* c = text ? text : ""; *c; c++) {
        hash = (hash ^ (uint8_t)*c) * 16777619u;
    }
    // A separator, so that "ab" + "c" and "a" + "bc" differ.
    return (hash ^ 0xFFu) * 16777619u;
}

// True the first time the report is asked for in this level.
bool FirstThisLevel(const char* message, const char* value, const char* reporter) {
    uint32_t hash = HashWords(HashWords(HashWords(2166136261u, reporter), message), value);
    std::lock_guard<std::mutex> guard(levelReportLock);
    for (int i = 0; i < numLevelReports; i++) {
        if (levelReports[i] == hash) {
            return false;
        }
    }
    levelReports[nextLevelReport] = hash;
    nextLevelReport = (nextLevelReport + 1) % kLevelReports;
    numLevelReports = numLevelReports < kLevelReports ? numLevelReports + 1 : kLevelReports;
    return true;
}

void KeepStartError(const char* message, bool fatal) {
    std::lock_guard<std::mutex> guard(logLock);
    if (fatal || (!startErrorFatal && !startError[0])) {
        snprintf(startError, sizeof(startError), "%s", message);
        startErrorFatal = startErrorFatal || fatal;
    }
}

// What a level keeps making the log say is bounded three ways. A line that
// comes again within a second of its last coming, after the first few, is
// counted instead of written (a ring of triggers may switch the song every
// tick for as long as the level runs); the count is written once a second,
// and before any line not counted, so the log keeps its order. A start,
// whose repeats are few, writes every line.
const int kRepeatsWritten = 8;
const uint32_t kRepeatWindowMs = 1000;
// A line is remembered for a while after it stopped coming, so that one
// that comes back more slowly than the repeat rule's second (a slow ring of
// many songs) is still known to the overall bound below.
const uint32_t kRememberMs = 10000;
// More than the lines a ring of a few dozen songs makes, so that they are
// known as repeats; the kinds below hold a ring of any size.
const int kRecentLines = 256;
const int kRecentTextLength = 256;

// And overall, whatever the lines: a line written spends credit that comes
// back at a few lines a second, up to a burst. A line that came within the
// last seconds spends the repeats' credit, which holds a level loaded again
// a few times in quick succession but not many songs' lines eight times
// each; any other spends the new lines' credit, which holds a start's and
// a few level loads' hundreds of lines at once. A line without credit is
// left out and counted, and how many were left out is written once a
// second, before a new line written after a quiet second (an error after a
// flood of repeats), and at the session's end, so that nothing is left out
// without a word.
struct LogBudget {
    int32_t burst;      // lines
    int32_t perSecond;  // lines coming back a second
    int64_t credit;     // thousandths of a line
    uint32_t stamp;     // when the credit was last topped up
};
LogBudget newLines = {1024, 4, 0, 0};
LogBudget knownLines = {96, 4, 0, 0};
// The third way is by kind: a printed line's format, or a report's reporter
// and message without its value part, so that "Unknown trigger" for 900
// different types, or a ring of as many songs as a level names, is one
// kind whatever its values. A kind whose line found the credit above spent
// floods the log: until it has been quiet for a while, its lines share a
// few a second among all such kinds and leave the credit above to the
// loads and the other lines.
LogBudget floodLines = {8, 2, 0, 0};
// A warning or an error of a kind not seen in the last seconds is of
// another kind than the flood, and is what the log is read for: it is
// written on credit of its own when the rest is spent.
LogBudget freshReports = {32, 1, 0, 0};
const int64_t kLineCost = 1000;
const uint32_t kLeftOutWindowMs = 1000;

int64_t linesLeftOut = 0;
uint32_t leftOutSince = 0;
uint32_t lastLeftOutWritten = 0;

// Kinds are as many as the program's formats and reports, and few of them
// come in any few seconds; a full table forgets the one seen longest ago.
const int kLogKinds = 128;

// A level's load is written whole, but for the reports it makes: each
// kind of warning or error writes its first few lines of the load, and how
// many more came once the load is done. A level of a thousand bad lines of
// one kind then tells of a few, and still has the credit above for the
// rest of its load.
const int32_t kLoadReportsPerKind = 10;
// Loads under way; one begun within another ends with it.
int loadDepth = 0;
// What the reports of the load under way that name something (a keyword
// refused, a variable not taken) have named, by a hash of their kind and
// name: past the first few of its kind, the first report of each name is
// still written, so that a flood of one does not hide the others. Past the
// table's room they are counted as any other.
const int kLoadNames = 256;
uint32_t loadNames[kLoadNames];
int numLoadNames = 0;

struct LogKind {
    uint32_t hash;
    uint32_t lastSeen;
    bool flooding;  // found no credit since it last went quiet
    int32_t loadLines;    // reports written in the load under way
    int32_t loadCounted;  // and those counted past them
    char loadText[kRecentTextLength];  // the report's kind, to say how many more
};

LogKind logKinds[kLogKinds];
int numLogKinds = 0;

struct RecentLine {
    uint32_t hash;
    uint32_t kind;         // the hash of its kind
    uint32_t lastSeen;     // when it last came
    uint32_t countStart;   // when its count began
    int32_t written;       // times written since it began coming
    int32_t counted;       // times counted and not yet written
    char text[kRecentTextLength];
};

RecentLine recentLines[kRecentLines];
int numRecentLines = 0;
// No count falls due and no line is forgotten before then.
uint32_t recentLinesDue = 0;

void WriteLogText(const char* text) {
    char line[4096 + 2];
    snprintf(line, sizeof(line), "%s\n", text);
    if (OS_AppendText(kLogPath, line)) {
        sysLogStarted = 1;
    }
}

void StartBudget(LogBudget& budget, uint32_t now) {
    budget.credit = (int64_t)budget.burst * kLineCost;
    budget.stamp = now;
}

bool Spend(LogBudget& budget, uint32_t now) {
    int64_t back = (int64_t)(uint32_t)(now - budget.stamp) * budget.perSecond;
    budget.stamp = now;
    int64_t most = (int64_t)budget.burst * kLineCost;
    budget.credit = budget.credit + back < most ? budget.credit + back : most;
    if (budget.credit < kLineCost) {
        return false;
    }
    budget.credit -= kLineCost;
    return true;
}

LogKind* FindKind(uint32_t hash) {
    for (int i = 0; i < numLogKinds; i++) {
        if (logKinds[i].hash == hash) {
            return &logKinds[i];
        }
    }
    return nullptr;
}

// Which kind a full table forgets first: one with no load's count still to
// write, and of those the one seen longest ago.
bool ForgottenBefore(const LogKind& a, const LogKind& b, uint32_t now) {
    bool aCounts = a.loadCounted > 0;
    bool bCounts = b.loadCounted > 0;
    if (aCounts != bCounts) {
        return !aCounts;
    }
    return now - a.lastSeen > now - b.lastSeen;
}

// The kind's record, seen now; fresh tells whether it had not been seen
// in the last seconds. A kind back after that long starts over.
LogKind* TakeKind(uint32_t hash, uint32_t now, bool* fresh) {
    LogKind* kind = FindKind(hash);
    if (kind == nullptr) {
        if (numLogKinds < kLogKinds) {
            kind = &logKinds[numLogKinds++];
        } else {
            kind = &logKinds[0];
            for (LogKind& other : logKinds) {
                if (ForgottenBefore(other, *kind, now)) {
                    kind = &other;
                }
            }
            // What it counted in the load is left out, and said so.
            if (kind->loadCounted > 0 && linesLeftOut == 0) {
                leftOutSince = now;
            }
            linesLeftOut += kind->loadCounted;
        }
        kind->hash = hash;
        kind->flooding = false;
        kind->loadLines = 0;
        kind->loadCounted = 0;
        *fresh = true;
    } else {
        *fresh = now - kind->lastSeen >= kRememberMs;
        if (*fresh) {
            kind->flooding = false;
        }
    }
    kind->lastSeen = now;
    return kind;
}

void WriteLeftOut(uint32_t now) {
    if (linesLeftOut > 0) {
        char line[48];
        snprintf(line, sizeof(line), "[%lld lines left out]", (long long)linesLeftOut);
        WriteLogText(line);
        lastLeftOutWritten = now;
    }
    linesLeftOut = 0;
}

// Whether there is credit for a line of the kind (none when its kind is no
// longer known): a kind that floods has its share, any other the known or
// new lines' credit, and a fresh report its own after those.
bool Afford(LogKind* kind, bool known, bool freshReport, uint32_t now) {
    if (kind == nullptr || !kind->flooding) {
        if (Spend(known ? knownLines : newLines, now)) {
            return true;
        }
        if (kind != nullptr) {
            kind->flooding = true;
        }
    }
    if (kind != nullptr && Spend(floodLines, now)) {
        return true;
    }
    return freshReport && Spend(freshReports, now);
}

// Writes a line there is credit for; lines is how many lines of the game it
// stands for, which are left out without it.
void WriteBounded(const char* text, LogKind* kind, bool known, bool freshReport, int32_t lines, uint32_t now) {
    if (!Afford(kind, known, freshReport, now)) {
        if (linesLeftOut == 0) {
            leftOutSince = now;
        }
        linesLeftOut += lines;
        return;
    }
    if (!known && now - lastLeftOutWritten >= kLeftOutWindowMs) {
        WriteLeftOut(now);
    }
    WriteLogText(text);
}

void WriteCount(RecentLine& recent, uint32_t now) {
    if (recent.counted > 0) {
        char line[kRecentTextLength + 48];
        snprintf(line, sizeof(line), "%s [%d more like it]", recent.text, (int)recent.counted);
        WriteBounded(line, FindKind(recent.kind), true, false, recent.counted, now);
    }
    recent.counted = 0;
    recent.countStart = now;
}

// When a line's count is to be written (a second after it began), or the
// line forgotten.
void NoteDue(const RecentLine& recent, uint32_t now) {
    uint32_t due = recent.counted > 0 ? recent.countStart + kRepeatWindowMs : recent.lastSeen + kRememberMs;
    if ((int32_t)(due - now) < (int32_t)(recentLinesDue - now)) {
        recentLinesDue = due;
    }
}

// Writes the counts whose second is up, or every count (all), and forgets
// the lines that have stopped coming.
void WriteDueCounts(uint32_t now, bool all) {
    if (!all && (int32_t)(recentLinesDue - now) > 0) {
        return;
    }
    recentLinesDue = now + kRepeatWindowMs;
    int kept = 0;
    for (int i = 0; i < numRecentLines; i++) {
        RecentLine& recent = recentLines[i];
        if (all || now - recent.countStart >= kRepeatWindowMs) {
            WriteCount(recent, now);
        }
        if (now - recent.lastSeen < kRememberMs) {
            if (kept != i) {
                recentLines[kept] = recent;
            }
            NoteDue(recentLines[kept++], now);
        }
    }
    numRecentLines = kept;
}

enum Repeat { REPEAT_COUNTED, REPEAT_WRITTEN, REPEAT_NEW };

// Whether the line is counted, written as a repeat or written as new; one
// that may not be counted (a load's report, which the load's own rule
// bounds) is written.
Repeat TakeRepeat(const char* text, uint32_t kind, uint32_t now, bool mayCount) {
    WriteDueCounts(now, false);
    uint32_t hash = HashWords(2166136261u, text);
    for (int i = 0; i < numRecentLines; i++) {
        RecentLine& recent = recentLines[i];
        if (recent.hash == hash && strncmp(recent.text, text, sizeof(recent.text) - 1) == 0) {
            if (now - recent.lastSeen >= kRepeatWindowMs) {
                // It had stopped coming: the repeat rule starts over.
                recent.written = 0;
            }
            recent.lastSeen = now;
            if (mayCount && recent.written >= kRepeatsWritten) {
                if (recent.counted == 0) {
                    recent.countStart = now;
                }
                recent.counted++;
                NoteDue(recent, now);
                return REPEAT_COUNTED;
            }
            recent.written++;
            WriteDueCounts(now, true);
            return REPEAT_WRITTEN;
        }
    }
    WriteDueCounts(now, true);
    if (numRecentLines == kRecentLines) {
        // The line that came longest ago gives its place.
        int oldest = 0;
        for (int i = 1; i < numRecentLines; i++) {
            if (now - recentLines[i].lastSeen > now - recentLines[oldest].lastSeen) {
                oldest = i;
            }
        }
        WriteCount(recentLines[oldest], now);
        recentLines[oldest] = recentLines[--numRecentLines];
    }
    RecentLine& added = recentLines[numRecentLines++];
    added.hash = hash;
    added.kind = kind;
    added.lastSeen = added.countStart = now;
    added.written = 1;
    added.counted = 0;
    snprintf(added.text, sizeof(added.text), "%s", text);
    NoteDue(added, now);
    return REPEAT_NEW;
}

// Whether the load under way names the name of the kind for the first
// time; it is then remembered while there is room.
bool TakeLoadName(uint32_t kindHash, const char* name) {
    uint32_t hash = HashWords(kindHash, name);
    for (int i = 0; i < numLoadNames; i++) {
        if (loadNames[i] == hash) {
            return false;
        }
    }
    if (numLoadNames >= kLoadNames) {
        return false;
    }
    loadNames[numLoadNames++] = hash;
    return true;
}

// Whether a report of the kind is counted rather than written: past the
// first few of its kind in the load under way, unless it names what no
// report of its kind in the load named before (name, null for none).
bool CountedInLoad(LogKind& kind, const char* reportKind, const char* name) {
    if (loadDepth <= 0) {
        return false;
    }
    bool newName = name != nullptr && TakeLoadName(kind.hash, name);
    if (kind.loadLines < kLoadReportsPerKind) {
        kind.loadLines++;
        return false;
    }
    if (newName) {
        return false;
    }
    if (kind.loadCounted == 0) {
        snprintf(kind.loadText, sizeof(kind.loadText), "%s", reportKind);
    }
    kind.loadCounted++;
    return true;
}

// How many more reports of each kind the load made than it wrote; the
// kinds start the next load afresh.
void WriteLoadCounts(uint32_t now) {
    WriteDueCounts(now, true);
    for (int i = 0; i < numLogKinds; i++) {
        LogKind& kind = logKinds[i];
        if (kind.loadCounted > 0) {
            char line[kRecentTextLength + 48];
            snprintf(line, sizeof(line), "%s [%d more like it]", kind.loadText, (int)kind.loadCounted);
            WriteBounded(line, &kind, false, true, kind.loadCounted, now);
        }
        kind.loadLines = 0;
        kind.loadCounted = 0;
    }
    numLoadNames = 0;
}

// Appends a line of the kind (kindHash). A report (a warning or an error)
// names its kind in reportKind, and null for any other line; name is what
// a report that names something names, null for none.
void AppendLogLine(const char* text, uint32_t kindHash, const char* reportKind, const char* name) {
    bool report = reportKind != nullptr;
    std::lock_guard<std::mutex> guard(logLock);
    uint32_t now = OS_Milliseconds();
    if (!sysLogStarted) {
        // On a first start the folder does not exist yet; the log's first
        // lines come before the configuration creates it.
        OS_CreateFolder(kLogFolder);
        OS_DeleteFile(kLogPath);
        numRecentLines = 0;
        recentLinesDue = now;
        numLogKinds = 0;
        numLoadNames = 0;
        for (LogBudget* budget : {&newLines, &knownLines, &floodLines, &freshReports}) {
            StartBudget(*budget, now);
        }
        linesLeftOut = 0;
        lastLeftOutWritten = now - kLeftOutWindowMs;
    }
    if (linesLeftOut > 0 && now - leftOutSince >= kLeftOutWindowMs) {
        WriteLeftOut(now);
    }
    bool fresh = false;
    LogKind* kind = TakeKind(kindHash, now, &fresh);
    if (report && CountedInLoad(*kind, reportKind, name)) {
        return;
    }
    Repeat repeat = TakeRepeat(text, kindHash, now, !(report && loadDepth > 0));
    if (repeat != REPEAT_COUNTED) {
        WriteBounded(text, kind, repeat == REPEAT_WRITTEN, report && fresh, 1, now);
    }
}

// A report's kind: its reporter and message, without the value.
uint32_t ReportKind(const char* mark, const char* reporter, const char* message) {
    return HashWords(HashWords(HashWords(2166136261u, mark), reporter), message);
}

}  // namespace

void Sys_FlushLog() {
    std::lock_guard<std::mutex> guard(logLock);
    if (sysLogStarted) {
        uint32_t now = OS_Milliseconds();
        WriteLoadCounts(now);
        WriteLeftOut(now);
    }
}

void Sys_BeginLoad() {
    std::lock_guard<std::mutex> guard(logLock);
    loadDepth++;
}

void Sys_EndLoad() {
    std::lock_guard<std::mutex> guard(logLock);
    if (loadDepth <= 0) {
        return;
    }
    loadDepth--;
    if (loadDepth == 0 && sysLogStarted) {
        WriteLoadCounts(OS_Milliseconds());
    }
}

void Sys_Printf(const char* format, ...) {
    char text[4096];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    // A printed line's kind is its format; one written with the warning's
    // mark is a report.
    AppendLogLine(text, HashWords(2166136261u, format), strncmp(format, "**WARNING", 9) == 0 ? format : nullptr,
                  nullptr);
}

void Sys_Error(const char* message, const char* reporter, bool fatal) {
    char line[kReportLength];
    snprintf(line, sizeof(line), "--------------\n** ERROR [%s]: %s\n--------------", reporter, message);
    char kind[kReportLength];
    snprintf(kind, sizeof(kind), "** ERROR [%s]: %s", reporter, message);
    AppendLogLine(line, ReportKind("ERROR", reporter, message), kind, nullptr);
    KeepStartError(message, fatal);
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
// line, so it ends at its first line break. It may hold any byte a file
// holds: the log and the screen get those that are no character escaped.
void FormatPart(char* out, size_t size, const char* label, const char* text) {
    out[0] = 0;
    int length = text ? (int)strcspn(text, "\r\n") : 0;
    if (length == 0) {
        return;
    }
    char line[kPartLength];
    snprintf(line, sizeof(line), "%.*s", length, text);
    char shown[kPartLength];
    Str_Printable(shown, sizeof(shown), line);
    snprintf(out, size, " [%s: %s]", label, shown);
}

// A warning; named: its value names what it is about, and a load writes
// the first of each name.
void Warn(const char* message, const char* value, const char* reporter, const char* event, bool named) {
    char valuePart[kPartLength];
    char eventPart[kPartLength];
    FormatPart(valuePart, sizeof(valuePart), "value", value);
    FormatPart(eventPart, sizeof(eventPart), "event", event);
    // Composed first and logged as plain text: a percent sign in a message
    // or value is not a format directive.
    char line[kReportLength];
    snprintf(line, sizeof(line), "**WARNING [%s]: %s%s%s", reporter, message, valuePart, eventPart);
    char kind[kReportLength];
    snprintf(kind, sizeof(kind), "**WARNING [%s]: %s", reporter, message);
    AppendLogLine(line, ReportKind("WARNING", reporter, message), kind, named ? (value ? value : "") : nullptr);

    char notice[kNoticeLength];
    snprintf(notice, sizeof(notice), "WARNING: %s%s", message, valuePart);
    GUI_Notice(notice, 2);
}

}  // namespace

void Sys_Warning(const char* message, const char* value, const char* reporter, const char* event) {
    Warn(message, value, reporter, event, false);
}

void Sys_WarningNamed(const char* message, const char* name, const char* reporter, const char* event) {
    Warn(message, name, reporter, event, true);
}

void Sys_WarningOncePerLevel(const char* message, const char* value, const char* reporter, const char* event) {
    if (FirstThisLevel(message, value, reporter)) {
        Sys_Warning(message, value, reporter, event);
    }
}

void Sys_WarningIntOncePerLevel(const char* message, int value, const char* reporter, const char* event) {
    char number[16];
    snprintf(number, sizeof(number), "%d", value);
    Sys_WarningOncePerLevel(message, number, reporter, event);
}

void Sys_ForgetLevelReports() {
    std::lock_guard<std::mutex> guard(levelReportLock);
    numLevelReports = 0;
    nextLevelReport = 0;
}

int Sys_StartFailed(const char* program) {
    char error[kNoticeLength];
    {
        std::lock_guard<std::mutex> guard(logLock);
        snprintf(error, sizeof(error), "%s", startError[0] ? startError : "Start-up failed");
    }
    char line[kReportLength];
    snprintf(line, sizeof(line), "%s: %s (see %s)\n", program && program[0] ? program : SYS_PROGRAM_WORD, error,
             kLogPath);
    OS_PrintError(line);
    return 1;
}

void Sys_WarningInt(const char* message, int value, const char* reporter, const char* event) {
    char number[16];
    snprintf(number, sizeof(number), "%d", value);
    Sys_Warning(message, number, reporter, event);
}

PLIXO_GAME_END
