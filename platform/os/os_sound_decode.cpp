// Sound files: Ogg Vorbis and Wave, decoded whole for samples on the game
// thread and piece by piece for streams on the decoder thread.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "platform/os/os_sound_internal.h"

// Turns a sound file into interleaved 16-bit frames, either at once into memory or on demand from
// an open decoder. OSSound_LoadFile picks the format by the first four bytes and the path by the
// mode, then hands the FILE* to LoadSample or OpenStream. A stream lives in an osStreams slot:
// OSSound_SeekStream places it, OSSound_DecodeStream reads on from there and wraps at the loop,
// OSSound_CloseStream releases it. Both paths use OggReadFrames and WaveReadFrames, which continue
// from the current position. The tag calls take osDecodeLock themselves; the loading and stream
// functions take no lock.
PLIXO_GAME_BEGIN

namespace {

// Files of higher rates are refused rather than resampled from.
const uint32_t kMaxRate = 192000;

// ---------------------------------------------------------------------------
// Ogg Vorbis through vorbisfile, reading a FILE* we opened ourselves
// ---------------------------------------------------------------------------

size_t OggRead(void* buffer, size_t size, size_t count, void* file) {
    return fread(buffer, size, count, static_cast<FILE*>(file));
}

int OggSeek(void* file, ogg_int64_t offset, int whence) {
    return fseek(static_cast<FILE*>(file), (long)offset, whence);
}

int OggClose(void* file) {
    return fclose(static_cast<FILE*>(file));
}

long OggTell(void* file) {
    return ftell(static_cast<FILE*>(file));
}

// The members must stay in the order read, seek, close, tell. Because a close callback is given,
// ov_clear also closes the FILE*.
const ov_callbacks kOggCallbacks = {OggRead, OggSeek, OggClose, OggTell};

// Scales by 32767 and cuts toward zero: 1.0 gives 32767, -1.0 gives -32767, 0.5 gives 16383.
// Decoded audio can go beyond 1.0, and casting a float outside the range of int16_t is undefined,
// so both ends are clamped first.
int16_t FloatToSample(float value) {
    float scaled = value * 32767.0f;
    if (scaled >= 32767.0f) {
        return 32767;
    }
    if (scaled <= -32768.0f) {
        return -32768;
    }
    return (int16_t)scaled;
}

// Opens an Ogg Vorbis file on an open FILE*, which vorbisfile then owns.
// Only mono and stereo files play.
bool OggOpen(FILE* file, OggVorbis_File* ogg, int32_t* channels, uint32_t* rate) {
    // A failed open leaves the file with the caller, hence the fclose here. After a successful
    // open only ov_clear may close it. Either way the file is closed when this returns false.
    if (ov_open_callbacks(file, ogg, nullptr, 0, kOggCallbacks) != 0) {
        fclose(file);
        return false;
    }
    vorbis_info* info = ov_info(ogg, -1);
    if (!info || info->channels < 1 || info->channels > 2 || info->rate <= 0 || info->rate > (long)kMaxRate ||
        ov_seekable(ogg) == 0) {
        ov_clear(ogg);
        return false;
    }
    *channels = info->channels;
    *rate = (uint32_t)info->rate;
    return true;
}

// Reads up to frames frames; stops early at the end of the file or where a
// chained link changes the channel count.
uint32_t OggReadFrames(OggVorbis_File* ogg, int32_t channels, int16_t* out, uint32_t frames) {
    uint32_t done = 0;
    while (done < frames) {
        float** pcm = nullptr;
        int link = 0;
        // vorbisfile may return fewer frames than asked for, so the loop goes on until the request
        // is filled. pcm points to one array per channel in vorbisfile's own memory, which is
        // interleaved into out below.
        long got = ov_read_float(ogg, &pcm, (int)(frames - done > 4096 ? 4096 : frames - done), &link);
        // A hole is a gap in the data, not the end: decoding can go on after it.
        if (got == OV_HOLE) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        vorbis_info* info = ov_info(ogg, link);
        // out was sized for the channel count found at opening, so a link with another count would
        // break the interleaving or run past the buffer.
        if (!info || info->channels != channels) {
            break;
        }
        for (long i = 0; i < got; i++) {
            for (int32_t c = 0; c < channels; c++) {
                out[(done + (uint32_t)i) * (uint32_t)channels + (uint32_t)c] = FloatToSample(pcm[c][i]);
            }
        }
        done += (uint32_t)got;
    }
    return done;
}

// ---------------------------------------------------------------------------
// Wave: RIFF chunks, integer PCM of 8 to 32 bits or float of 32 or 64 bits
// ---------------------------------------------------------------------------

uint32_t ReadLE(const uint8_t* bytes, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; i--) {
        // Goes from the last byte to the first, so the first ends up lowest: 44 AC gives 0xAC44,
        // which is 44100. count may be at most 4.
        value = (value << 8) | bytes[i];
    }
    return value;
}

// What WaveParse learns from the headers. dataOffset is in bytes from the start of the file,
// frames counts whole frames, and the other fields are valid only once WaveFormatPlayable has
// accepted the format.
struct WaveLayout {
    int32_t channels;
    uint32_t rate;
    int32_t format;
    int32_t bytesPerSample;
    long dataOffset;
    uint32_t frames;
};

// The tail every standard WAVE_FORMAT_EXTENSIBLE sub-format shares; its
// first two bytes are the plain format tag.
const uint8_t kSubFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                   0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Reads a format chunk (size bytes, the first 40 of them in format) into
// the layout. Integer PCM of 8 to 32 bits and float of 32 or 64 bits, mono
// or stereo, plain or extensible, play; everything else does not.
bool WaveFormatPlayable(const uint8_t* format, uint32_t size, WaveLayout* layout) {
    uint32_t tag = ReadLE(format, 2);
    uint32_t channels = ReadLE(format + 2, 2);
    uint32_t rate = ReadLE(format + 4, 4);
    uint32_t blockAlign = ReadLE(format + 12, 2);
    uint32_t bits = ReadLE(format + 14, 2);
    if (tag == 0xFFFE) {
        // The sub-format starts at byte 24, so its tail runs from 26 to 39. A shorter chunk would
        // have only the caller's zero filling there.
        if (size < 40 || memcmp(format + 26, kSubFormatTail, sizeof(kSubFormatTail)) != 0) {
            return false;
        }
        tag = ReadLE(format + 24, 2);
    }
    bool integer = tag == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    bool real = tag == 3 && (bits == 32 || bits == 64);
    // The block size must match tightly packed samples, because WaveReadFrames steps by bits / 8.
    // Stereo of 24 bits needs 2 * 24 / 8 = 6; the same samples stored in 4 bytes each would state
    // 8 and are refused.
    if (!(integer || real) || channels < 1 || channels > 2 || rate == 0 || rate > kMaxRate ||
        blockAlign != channels * bits / 8) {
        return false;
    }
    layout->channels = (int32_t)channels;
    layout->rate = rate;
    layout->format = (int32_t)tag;
    layout->bytesPerSample = (int32_t)(bits / 8);
    return true;
}

// Walks the chunks of a RIFF WAVE file up to its data.
bool WaveParse(FILE* file, WaveLayout* layout) {
    uint8_t header[12];
    if (fread(header, 1, 12, file) != 12 || memcmp(header, "RIFF", 4) != 0 || memcmp(header + 8, "WAVE", 4) != 0) {
        return false;
    }
    bool haveFormat = false;
    for (;;) {
        uint8_t chunk[8];
        if (fread(chunk, 1, 8, file) != 8) {
            return false;
        }
        uint32_t size = ReadLE(chunk + 4, 4);
        // Chunks are padded to an even size.
        long skip = (long)size + (long)(size & 1u);
        if (memcmp(chunk, "data", 4) == 0) {
            // The frame size is needed to count the frames, so the format chunk has to come before
            // the data.
            if (!haveFormat) {
                return false;
            }
            layout->dataOffset = ftell(file);
            // A data size beyond the end of the file counts what is there.
            if (layout->dataOffset < 0 || fseek(file, 0, SEEK_END) != 0) {
                return false;
            }
            long available = ftell(file) - layout->dataOffset;
            // Going back to the first frame matters to LoadSample, which reads from here without
            // another seek.
            if (available < 0 || fseek(file, layout->dataOffset, SEEK_SET) != 0) {
                return false;
            }
            if ((long)size > available) {
                size = (uint32_t)available;
            }
            // An incomplete last frame is dropped: 10 bytes of 16-bit stereo make 2 frames.
            layout->frames = size / (uint32_t)(layout->bytesPerSample * layout->channels);
            return layout->frames > 0;
        }
        if (memcmp(chunk, "fmt ", 4) == 0) {
            uint8_t format[40] = {};
            // Longer format chunks are read only as far as the buffer goes; the skip below passes
            // over the rest and any padding byte.
            uint32_t take = size < sizeof(format) ? size : (uint32_t)sizeof(format);
            if (size < 16 || fread(format, 1, take, file) != take) {
                return false;
            }
            skip -= (long)take;
            if (!WaveFormatPlayable(format, size, layout)) {
                return false;
            }
            haveFormat = true;
        }
        // A seek beyond the end of the file can succeed; the next chunk header then fails to read,
        // which ends the walk.
        if (skip > 0 && fseek(file, skip, SEEK_CUR) != 0) {
            return false;
        }
    }
}

// One stored sample as 16 bits: wider integers keep their top 16 bits.
int16_t WaveSample(const uint8_t* at, const WaveLayout* layout) {
    if (layout->format == 3) {
        if (layout->bytesPerSample == 8) {
            // The value is put together from bytes and copied with memcpy, so neither the
            // alignment of the buffer nor the byte order of integers in memory matters.
            uint64_t bits = (uint64_t)ReadLE(at, 4) | ((uint64_t)ReadLE(at + 4, 4) << 32);
            double value;
            memcpy(&value, &bits, sizeof(value));
            if (!(value == value)) {
                return 0;
            }
            // Held within float's range before the narrowing.
            return FloatToSample((float)(value > 2.0 ? 2.0 : (value < -2.0 ? -2.0 : value)));
        }
        uint32_t bits = ReadLE(at, 4);
        float value;
        memcpy(&value, &bits, sizeof(value));
        return value == value ? FloatToSample(value) : 0;
    }
    // Wave stores 8-bit samples unsigned around 128, so 0 becomes -32768, 128 becomes 0 and 255
    // becomes 32512. Wider ones are signed and little-endian: skipping the low byte of 24 bits, or
    // the low two of 32, leaves the top 16.
    switch (layout->bytesPerSample) {
        case 1:
            return (int16_t)(((int32_t)at[0] - 128) * 256);
        case 2:
            return (int16_t)ReadLE(at, 2);
        case 3:
            return (int16_t)ReadLE(at + 1, 2);
        default:
            return (int16_t)ReadLE(at + 2, 2);
    }
}

// Reads from the file's current position, so the file must already stand on a frame of the data.
// The result is less than frames when limit is smaller or the file runs out.
uint32_t WaveReadFrames(FILE* file, const WaveLayout* layout, uint32_t limit, int16_t* out, uint32_t frames) {
    uint8_t buffer[4096];
    uint32_t frameBytes = (uint32_t)(layout->bytesPerSample * layout->channels);
    uint32_t done = 0;
    if (frames > limit) {
        frames = limit;
    }
    while (done < frames) {
        uint32_t want = frames - done;
        // Only whole frames fit a pass: with 6-byte frames that is 4096 / 6 = 682. The largest
        // frame, two 64-bit floats, is 16 bytes, so this never becomes 0.
        if (want > sizeof(buffer) / frameBytes) {
            want = sizeof(buffer) / frameBytes;
        }
        uint32_t got = (uint32_t)fread(buffer, frameBytes, want, file);
        if (got == 0) {
            break;
        }
        uint32_t samples = got * (uint32_t)layout->channels;
        int16_t* target = out + done * (uint32_t)layout->channels;
        for (uint32_t i = 0; i < samples; i++) {
            target[i] = WaveSample(buffer + i * (uint32_t)layout->bytesPerSample, layout);
        }
        done += got;
    }
    return done;
}

// Puts back together the layout that OpenStream split: how samples are stored is kept in the
// decoder, while channels, rate and length are in the sound.
WaveLayout LayoutOf(const OSDecoder* decoder, const OSSound* sound) {
    WaveLayout layout = {};
    layout.channels = sound->channels;
    layout.rate = sound->rate;
    layout.format = decoder->format;
    layout.bytesPerSample = decoder->bytesPerSample;
    layout.dataOffset = decoder->dataOffset;
    layout.frames = sound->frames;
    return layout;
}

// Finds a slot but does not reserve it. OpenStream sets used as one of its last steps, so the
// search and the opening must not overlap with another opening.
OSStream* FreeStream() {
    for (OSStream& stream : osStreams) {
        if (!stream.used) {
            return &stream;
        }
    }
    return nullptr;
}

uint32_t RingCapacity(uint32_t rate) {
    // About three seconds: enough to ride out a slow frame or a level load.
    uint32_t capacity = 4096;
    // Doubling keeps the capacity a power of two, which the mixer needs to wrap ring positions
    // with a mask. At 44100 the target is 88200, so the result is 131072 frames.
    while (capacity < rate * 2) {
        capacity *= 2;
    }
    return capacity;
}

// Takes over the file: it is closed on every failure and otherwise kept by the decoder. Nothing is
// decoded yet; the sound's length is the one the file states, and OSSound_DecodeStream copes with
// a file that ends sooner.
OSSoundResult OpenStream(FILE* file, bool ogg, OSSound* sound) {
    OSStream* stream = FreeStream();
    if (!stream) {
        fclose(file);
        return OS_SOUND_ERR_MEMORY;
    }
    *stream = OSStream();
    OSDecoder* decoder = &stream->decoder;
    if (ogg) {
        if (!OggOpen(file, &decoder->ogg, &sound->channels, &sound->rate)) {
            return OS_SOUND_ERR_FORMAT;
        }
        ogg_int64_t total = ov_pcm_total(&decoder->ogg, -1);
        if (total <= 0 || total > 0x7fffffff) {
            ov_clear(&decoder->ogg);
            return OS_SOUND_ERR_FORMAT;
        }
        // Set only once the decoder is fully open, because OSSound_CloseStream goes by kind to
        // decide what to release.
        decoder->kind = OS_DECODER_OGG;
        sound->frames = (uint32_t)total;
    } else {
        WaveLayout layout = {};
        if (!WaveParse(file, &layout)) {
            fclose(file);
            return OS_SOUND_ERR_FORMAT;
        }
        decoder->kind = OS_DECODER_WAVE;
        decoder->file = file;
        decoder->dataOffset = layout.dataOffset;
        decoder->format = layout.format;
        decoder->bytesPerSample = layout.bytesPerSample;
        sound->channels = layout.channels;
        sound->rate = layout.rate;
        sound->frames = layout.frames;
    }
    stream->capacity = RingCapacity(sound->rate);
    stream->ring = static_cast<int16_t*>(malloc((size_t)stream->capacity * (size_t)sound->channels * sizeof(int16_t)));
    if (!stream->ring) {
        // The slot already holds an open decoder, so closing the stream releases it along with the
        // file; the null ring does no harm to free.
        OSSound_CloseStream(stream);
        return OS_SOUND_ERR_MEMORY;
    }
    // From here the slot counts as taken. Every failure above returns with used still 0, so the
    // slot can be found again.
    stream->used = 1;
    stream->sound = sound;
    stream->voice = -1;
    sound->stream = (int32_t)(stream - osStreams);
    return OS_SOUND_OK;
}

// Decodes the whole file into one malloc block that the sound then owns. The file is closed on
// every path, by ov_clear or OggOpen for Ogg Vorbis and by fclose for Wave.
OSSoundResult LoadSample(FILE* file, bool ogg, OSSound* sound) {
    int16_t* data = nullptr;
    uint32_t frames = 0;
    if (ogg) {
        OggVorbis_File vorbis;
        if (!OggOpen(file, &vorbis, &sound->channels, &sound->rate)) {
            return OS_SOUND_ERR_FORMAT;
        }
        ogg_int64_t total = ov_pcm_total(&vorbis, -1);
        if (total > 0 && total <= 0x7fffffff) {
            data = static_cast<int16_t*>(malloc((size_t)total * (size_t)sound->channels * sizeof(int16_t)));
            if (data) {
                frames = OggReadFrames(&vorbis, sound->channels, data, (uint32_t)total);
            }
        }
        ov_clear(&vorbis);
    } else {
        WaveLayout layout = {};
        if (WaveParse(file, &layout)) {
            sound->channels = layout.channels;
            sound->rate = layout.rate;
            data = static_cast<int16_t*>(malloc((size_t)layout.frames * (size_t)layout.channels * sizeof(int16_t)));
            if (data) {
                frames = WaveReadFrames(file, &layout, layout.frames, data, layout.frames);
            }
        }
        fclose(file);
    }
    // A refused Wave file, a failed allocation and a file without a readable frame all arrive here
    // with frames at 0. This also keeps a loaded sample at least one frame long.
    if (frames == 0) {
        free(data);
        return OS_SOUND_ERR_FORMAT;
    }
    sound->data = data;
    // The number really decoded, not the one the file stated, so the mixer never reads the
    // unfilled end of the block.
    sound->frames = frames;
    sound->stream = -1;
    return OS_SOUND_OK;
}

}  // namespace

// Fills in the sound's format, length, loop and either its data or its stream index. A failed load
// may already have written channels and rate, so those mean nothing unless the result is
// OS_SOUND_OK.
OSSoundResult OSSound_LoadFile(const char* path, uint32_t mode, OSSound* sound) {
    if (!path || !path[0]) {
        return OS_SOUND_ERR_INVALID_PARAM;
    }
    FILE* file = fopen(path, "rb");
    if (!file) {
        return errno == ENOENT || errno == ENOTDIR ? OS_SOUND_ERR_FILE_NOT_FOUND : OS_SOUND_ERR_FORMAT;
    }
    char magic[4] = {};
    size_t got = fread(magic, 1, 4, file);
    bool ogg = got == 4 && memcmp(magic, "OggS", 4) == 0;
    bool wave = got == 4 && memcmp(magic, "RIFF", 4) == 0;
    // Both parsers expect to start at the first byte, so the four bytes read for the check are
    // given back.
    if ((!ogg && !wave) || fseek(file, 0, SEEK_SET) != 0) {
        fclose(file);
        return OS_SOUND_ERR_FORMAT;
    }
    OSSoundResult result = (mode & OS_SOUND_STREAM) ? OpenStream(file, ogg, sound) : LoadSample(file, ogg, sound);
    // The file is not closed here: OpenStream and LoadSample have already done so when they fail.
    if (result != OS_SOUND_OK) {
        return result;
    }
    sound->loop = (mode & OS_SOUND_LOOP_NORMAL) ? 1 : 0;
    sound->loopStart = 0;
    // The loop covers the whole sound at first. loopEnd is set for sounds that do not loop too, as
    // the decoder compares its position with it either way.
    sound->loopEnd = sound->frames;
    return OS_SOUND_OK;
}

// Moves only the decoder; the ring, its written count and the stream's ended flag stay as they
// are. Also clears done, so a stream that reached its end can play again.
void OSSound_SeekStream(OSStream* stream, uint32_t frame) {
    OSDecoder* decoder = &stream->decoder;
    const OSSound* sound = stream->sound;
    if (frame > sound->frames) {
        frame = sound->frames;
    }
    decoder->done = false;
    decoder->next = frame;
    // Starting exactly at loopEnd counts as past the loop, so the sound runs on to its end,
    // whereas decoding up to loopEnd wraps.
    decoder->pastLoop = frame >= sound->loopEnd;
    if (decoder->kind == OS_DECODER_OGG) {
        if (ov_pcm_seek(&decoder->ogg, frame) != 0) {
            // With done set, OSSound_DecodeStream stops instead of decoding from an unknown place.
            decoder->done = true;
        }
    } else if (decoder->kind == OS_DECODER_WAVE) {
        // Frames are turned into bytes: with data at 44 and 16-bit stereo, frame 1000 lies at 44 +
        // 1000 * 2 * 2 = 4044.
        long offset = decoder->dataOffset + (long)frame * decoder->bytesPerSample * sound->channels;
        if (fseek(decoder->file, offset, SEEK_SET) != 0) {
            decoder->done = true;
        }
    }
}

// Each pass decodes up to the next boundary, then seeks back if the sound loops. With a loop over
// [1000, 5000), next at 4800 and 500 frames wanted, it decodes 200, seeks to 1000 and decodes 300
// more.
uint32_t OSSound_DecodeStream(OSStream* stream, int16_t* out, uint32_t frames) {
    OSDecoder* decoder = &stream->decoder;
    const OSSound* sound = stream->sound;
    uint32_t done = 0;
    // A loop that yields nothing (a file shorter than it claimed) must not
    // spin: one empty pass after a seek ends the call.
    bool emptySinceSeek = false;
    while (done < frames && !decoder->done) {
        // The same rule as the mixer's: inside the loop it wraps at the
        // loop's end, past it (or not looping) the sound runs to its end.
        uint32_t boundary = sound->loop && !decoder->pastLoop ? sound->loopEnd : sound->frames;
        if (decoder->next >= boundary) {
            if (!sound->loop) {
                decoder->done = true;
                break;
            }
            if (emptySinceSeek) {
                break;
            }
            OSSound_SeekStream(stream, sound->loopStart);
            emptySinceSeek = true;
            continue;
        }
        uint32_t want = frames - done;
        // Stopping at the boundary keeps frames behind the loop's end out of the output.
        if (want > boundary - decoder->next) {
            want = boundary - decoder->next;
        }
        int16_t* target = out + done * (uint32_t)sound->channels;
        uint32_t got = 0;
        if (decoder->kind == OS_DECODER_OGG) {
            got = OggReadFrames(&decoder->ogg, sound->channels, target, want);
        } else {
            WaveLayout layout = LayoutOf(decoder, sound);
            got = WaveReadFrames(decoder->file, &layout, want, target, want);
        }
        if (got == 0) {
            // The file ended before its stated length: treat it as the end.
            if (!sound->loop || emptySinceSeek) {
                // Only a sound that does not loop is finished here; a looping one just ends this
                // call, and a later call tries again.
                decoder->done = !sound->loop;
                break;
            }
            OSSound_SeekStream(stream, sound->loopStart);
            emptySinceSeek = true;
            continue;
        }
        emptySinceSeek = false;
        done += got;
        decoder->next += got;
        // Reached when looping is off and decoding runs beyond loopEnd. If looping is then
        // switched on, the sound still plays to its end before it wraps.
        if (decoder->next > sound->loopEnd) {
            decoder->pastLoop = true;
        }
    }
    return done;
}

// Also works on a stream that OpenStream only half set up. The reset leaves no kind, file or ring
// behind, so closing the slot twice releases nothing twice.
void OSSound_CloseStream(OSStream* stream) {
    OSDecoder* decoder = &stream->decoder;
    if (decoder->kind == OS_DECODER_OGG) {
        ov_clear(&decoder->ogg);
    } else if (decoder->kind == OS_DECODER_WAVE && decoder->file) {
        fclose(decoder->file);
    }
    free(stream->ring);
    *stream = OSStream();
    // A cleared record would hold 0, which is a real channel's index.
    stream->voice = -1;
}

namespace {

// The comments of a stream's first link; none for samples and Wave files.
vorbis_comment* StreamComments(OSSound* sound) {
    if (sound->stream < 0 || osStreams[sound->stream].decoder.kind != OS_DECODER_OGG) {
        return nullptr;
    }
    // The comments belong to the open decoder, so callers hold osDecodeLock for as long as they
    // use the pointer.
    return ov_comment(&osStreams[sound->stream].decoder.ogg, 0);
}

// Where the value of a "NAME=value" comment starts; null without '='.
const char* CommentValue(const vorbis_comment* comment, int index) {
    const char* text = comment->user_comments[index];
    int length = comment->comment_lengths[index];
    // The pointer is to the '=' itself: OS_SoundGetTag measures the name up to it and reads the
    // value one past it. The search is bounded by the stored length.
    return text && length > 0 ? static_cast<const char*>(memchr(text, '=', (size_t)length)) : nullptr;
}

}  // namespace

// Counts entries that contain '=', so a name that occurs twice counts twice. Samples and Wave
// streams give 0 and OS_SOUND_OK.
OSSoundResult OS_SoundGetNumTags(OSSound* sound, int32_t* count) {
    if (!sound || !sound->used || !count) {
        return OS_SOUND_ERR_INVALID_HANDLE;
    }
    *count = 0;
    std::lock_guard<std::mutex> decoding(osDecodeLock);
    const vorbis_comment* comment = StreamComments(sound);
    for (int i = 0; comment && i < comment->comments; i++) {
        *count += CommentValue(comment, i) ? 1 : 0;
    }
    return OS_SOUND_OK;
}

// Copies the value of the first comment with this name, ignoring ASCII case. Once the arguments
// pass the check, out is always a terminated string, and it is empty when the tag is not found.
OSSoundResult OS_SoundGetTag(OSSound* sound, const char* name, char* out, size_t size) {
    if (!sound || !sound->used || !name || !out || size == 0) {
        return OS_SOUND_ERR_INVALID_HANDLE;
    }
    out[0] = 0;
    std::lock_guard<std::mutex> decoding(osDecodeLock);
    const vorbis_comment* comment = StreamComments(sound);
    size_t nameLength = strlen(name);
    for (int i = 0; comment && i < comment->comments; i++) {
        const char* text = comment->user_comments[i];
        const char* equals = CommentValue(comment, i);
        // Comparing lengths first keeps a name from matching a longer one that merely starts with
        // it, such as ART against ARTIST.
        if (!equals || (size_t)(equals - text) != nameLength || strncasecmp(text, name, nameLength) != 0) {
            continue;
        }
        // The stored length covers name, '=' and value: for TITLE=Song it is 10 - 5 - 1 = 4.
        // snprintf cuts a value that does not fit and still ends it with a zero.
        int valueLength = comment->comment_lengths[i] - (int)nameLength - 1;
        snprintf(out, size, "%.*s", valueLength, equals + 1);
        return OS_SOUND_OK;
    }
    return OS_SOUND_ERR_TAG_NOT_FOUND;
}

PLIXO_GAME_END
