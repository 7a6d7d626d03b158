// Streams decode ahead of the mixer into their rings on the sound engine's
// own thread, so a slow or stalled game thread neither starves the music
// nor pays for decoding. Without a device (tests) the thread starts only
// when asked for, and streams otherwise decode a share at each update.
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <thread>

#include "platform/os/os_sound_internal.h"

PLIXO_GAME_BEGIN

std::mutex osDecodeLock;

namespace {

// Without the thread, a stream decodes at most this share of its ring per
// update, so starting a song costs one short step instead of one long one.
const uint32_t kDecodeShare = 4;
// The thread looks at the rings this often when nothing wakes it sooner.
const std::chrono::milliseconds kDecodePeriod(10);

int16_t decodeScratch[4096 * 2];

std::thread decoder;
std::mutex wakeLock;
std::condition_variable wake;      // the thread waits on it between passes
std::condition_variable passDone;  // waiters for a finished pass wait on it
bool decoderRunning = false;        // these three under wakeLock
uint64_t passesAsked = 0;
uint64_t passesDone = 0;

// Decodes up to limit frames ahead for a stream that plays; the number
// decoded, 0 when there is nothing (more) to do.
uint32_t FillChunk(OSStream* stream, uint32_t limit) {
    std::lock_guard<std::mutex> decoding(osDecodeLock);
    if (!stream->used || stream->decoder.done) {
        return 0;
    }
    uint32_t room = 0;
    uint32_t generation = 0;
    int32_t voice = -1;
    {
        std::lock_guard<std::mutex> guard(osSoundLock);
        voice = stream->voice;
        if (voice < 0) {
            return 0;
        }
        uint64_t consumed = osSound.voices[voice].ringPosition >> 32;
        // The channel may have stepped past the decoded frames: the ring
        // then holds nothing it still needs. The frame before the current
        // one stays for the interpolation.
        uint64_t held = stream->written > consumed ? stream->written - consumed : 0;
        room = held + 1 < stream->capacity ? stream->capacity - (uint32_t)held - 1 : 0;
        generation = osSound.voices[voice].generation;
    }
    uint32_t channels = (uint32_t)stream->sound->channels;
    uint32_t want = (uint32_t)(sizeof(decodeScratch) / sizeof(decodeScratch[0])) / channels;
    want = room < want ? room : want;
    want = limit < want ? limit : want;
    if (want == 0) {
        return 0;
    }
    uint32_t got = OSSound_DecodeStream(stream, decodeScratch, want);
    std::lock_guard<std::mutex> guard(osSoundLock);
    // The channel stopped or the stream started again meanwhile.
    if (stream->voice != voice || osSound.voices[voice].generation != generation) {
        return 0;
    }
    uint32_t mask = stream->capacity - 1;
    for (uint32_t i = 0; i < got; i++) {
        uint32_t slot = (uint32_t)((stream->written + i) & mask);
        memcpy(stream->ring + slot * channels, decodeScratch + i * channels, channels * sizeof(int16_t));
    }
    stream->written += got;
    stream->ended = stream->decoder.done;
    return got;
}

// Refills every stream's ring, each by at most its share when shared.
void FillStreams(bool shared) {
    for (OSStream& stream : osStreams) {
        uint32_t limit = shared ? stream.capacity / kDecodeShare : UINT32_MAX;
        while (limit > 0) {
            uint32_t got = FillChunk(&stream, limit);
            if (got == 0) {
                break;
            }
            limit -= got;
        }
    }
}

void DecoderLoop() {
    OS_SetThreadPriority(OS_PRIORITY_ABOVE_NORMAL);
    std::unique_lock<std::mutex> guard(wakeLock);
    while (decoderRunning) {
        wake.wait_for(guard, kDecodePeriod, [] { return !decoderRunning || passesAsked != passesDone; });
        if (!decoderRunning) {
            break;
        }
        uint64_t asked = passesAsked;
        guard.unlock();
        FillStreams(false);
        guard.lock();
        passesDone = asked;
        passDone.notify_all();
    }
}

// A program that ends without closing its sound system still stops the
// thread before the objects it uses go away.
struct DecoderStop {
    ~DecoderStop() { OSSound_StopDecoder(); }
} decoderStop;

bool DecoderRuns() {
    std::lock_guard<std::mutex> guard(wakeLock);
    return decoderRunning;
}

}  // namespace

void OSSound_StartDecoder() {
    std::lock_guard<std::mutex> guard(wakeLock);
    if (decoderRunning) {
        return;
    }
    decoderRunning = true;
    passesAsked = passesDone = 0;
    decoder = std::thread(DecoderLoop);
}

void OSSound_StopDecoder() {
    {
        std::lock_guard<std::mutex> guard(wakeLock);
        if (!decoderRunning) {
            return;
        }
        decoderRunning = false;
    }
    wake.notify_all();
    decoder.join();
    // Whoever waited for a pass waits no longer.
    passDone.notify_all();
}

void OSSound_DecodeAhead() {
    if (DecoderRuns()) {
        wake.notify_one();
        return;
    }
    FillStreams(true);
}

void OS_SoundWaitStreams() {
    if (!osSound.initialised) {
        return;
    }
    std::unique_lock<std::mutex> guard(wakeLock);
    if (!decoderRunning) {
        guard.unlock();
        FillStreams(false);
        return;
    }
    uint64_t asked = ++passesAsked;
    wake.notify_one();
    passDone.wait(guard, [asked] { return !decoderRunning || passesDone >= asked; });
}

PLIXO_GAME_END
