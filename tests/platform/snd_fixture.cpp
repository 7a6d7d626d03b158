/*
 * Makes test audio in memory, writes it as wave or Ogg Vorbis files and starts the engine that
 * loads them. Audio travels as interleaved 16-bit samples without rate or channel count, so
 * callers must pass matching values to the writers. The set-up of SoundTest has to succeed before
 * samples are loaded, as the helpers use the tables filled by Snd_Init. Results are judged by
 * rendering stereo frames and measuring one side, or by asking a channel for its state.
 */
#include "tests/platform/snd_fixture.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/cfg.h"
#include "platform/os/os.h"
#include "platform/snd.h"
#include "platform/sys.h"

namespace fs = std::filesystem;

namespace {

// Creates missing parent folders first; a bare file name has none. Gives null if the file cannot
// be opened, and the caller closes it.
FILE* CreateFile(const std::string& path) {
    fs::path p(path);
    if (p.has_parent_path()) {
        fs::create_directories(p.parent_path());
    }
    return fopen(path.c_str(), "wb");
}

// Writes the low byte first whatever the machine's byte order, as wave files require.
void Put16(FILE* file, uint32_t value) {
    uint8_t bytes[2] = {(uint8_t)value, (uint8_t)(value >> 8)};
    fwrite(bytes, 1, 2, file);
}

void Put32(FILE* file, uint32_t value) {
    uint8_t bytes[4] = {(uint8_t)value, (uint8_t)(value >> 8), (uint8_t)(value >> 16), (uint8_t)(value >> 24)};
    fwrite(bytes, 1, 4, file);
}

void WritePages(ogg_stream_state* stream, FILE* file, bool flush) {
    ogg_page page;
    // A normal pass writes only pages the library considers full; a flush also forces out a partly
    // filled one. Each page points into the stream's own memory, so it is written before the next
    // is asked for.
    while (flush ? ogg_stream_flush(stream, &page) : ogg_stream_pageout(stream, &page)) {
        fwrite(page.header, 1, (size_t)page.header_len, file);
        fwrite(page.body, 1, (size_t)page.body_len, file);
    }
}

}  // namespace

Pcm SineTone(uint32_t rate, uint32_t milliseconds, float hz, float amplitude) {
    // 22050 Hz for 300 ms gives 6615 samples. The product is formed in 32 bits before the
    // division, which limits a tone at 44100 Hz to about 97 seconds.
    Pcm pcm(rate * milliseconds / 1000);
    for (size_t i = 0; i < pcm.size(); i++) {
        // An amplitude from 0 to 1 keeps the result within 16 bits.
        pcm[i] = (int16_t)(amplitude * 32767.0f * sinf(6.2831853f * hz * (float)i / (float)rate));
    }
    return pcm;
}

Pcm ConstantPcm(uint32_t frames, int16_t value) {
    return Pcm(frames, value);
}

Pcm Concat(const Pcm& a, const Pcm& b) {
    Pcm out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

void WriteWave(const std::string& path, uint32_t rate, int channels, const Pcm& pcm) {
    FILE* file = CreateFile(path);
    ASSERT_NE(file, nullptr) << path;
    uint32_t dataBytes = (uint32_t)(pcm.size() * 2);
    fwrite("RIFF", 1, 4, file);
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data header, then the samples.
    Put32(file, 36 + dataBytes);
    fwrite("WAVEfmt ", 1, 8, file);
    Put32(file, 16);
    Put16(file, 1);
    Put16(file, (uint32_t)channels);
    Put32(file, rate);
    // Bytes per second, so 22050 Hz mono gives 44100; the next field is the size of one frame.
    Put32(file, rate * (uint32_t)channels * 2);
    Put16(file, (uint32_t)channels * 2);
    Put16(file, 16);
    fwrite("data", 1, 4, file);
    Put32(file, dataBytes);
    for (int16_t sample : pcm) {
        Put16(file, (uint16_t)sample);
    }
    fclose(file);
}

void WriteOgg(const std::string& path, uint32_t rate, int channels, const Pcm& pcm,
              const std::vector<std::pair<std::string, std::string>>& comments) {
    FILE* file = CreateFile(path);
    ASSERT_NE(file, nullptr) << path;
    vorbis_info info;
    vorbis_info_init(&info);
    ASSERT_EQ(vorbis_encode_init_vbr(&info, channels, (long)rate, 0.6f), 0);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    for (const auto& tag : comments) {
        vorbis_comment_add_tag(&comment, tag.first.c_str(), tag.second.c_str());
    }
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 7);
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // The three headers must come first and in this order. The flush ends their page, so the audio
    // starts on a new one as Vorbis demands.
    WritePages(&stream, file, true);

    size_t frames = pcm.size() / (size_t)channels;
    size_t done = 0;
    bool ended = false;
    bool wroteEnd = false;
    while (!ended) {
        size_t chunk = frames - done < 1024 ? frames - done : 1024;
        if (chunk == 0) {
            if (wroteEnd) {
                break;
            }
            // Writing zero frames tells the encoder that the input is over. It is done once; if no
            // end packet follows, the next pass leaves the loop. Empty input comes straight here.
            vorbis_analysis_wrote(&dsp, 0);
            wroteEnd = true;
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, (int)chunk);
            for (size_t i = 0; i < chunk; i++) {
                for (int c = 0; c < channels; c++) {
                    // Splits the interleaved samples into one buffer per channel and scales them
                    // to the range from -1 to 1.
                    buffer[c][i] = pcm[(done + i) * (size_t)channels + (size_t)c] / 32768.0f;
                }
            }
            vorbis_analysis_wrote(&dsp, (int)chunk);
            done += chunk;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                WritePages(&stream, file, false);
                if (packet.e_o_s) {
                    // The encoder may hold back several blocks, so the end is taken from the last
                    // packet and not from the input running out.
                    ended = true;
                }
            }
        }
    }
    WritePages(&stream, file, true);
    // Torn down in reverse order of set-up, since the block uses the encoder state and that state
    // uses the info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    fclose(file);
}

double ChannelRms(const std::vector<int16_t>& stereo, size_t first, size_t count, int channel) {
    double sum = 0.0;
    size_t n = 0;
    // Stops at the end of the buffer, so the mean covers only the frames that exist; with none the
    // result is 0.
    for (size_t i = first; i < first + count && 2 * i + 1 < stereo.size(); i++) {
        double value = stereo[2 * i + (size_t)channel];
        sum += value * value;
        n++;
    }
    return n ? sqrt(sum / (double)n) : 0.0;
}

std::vector<int16_t> RenderFrames(int32_t frames) {
    // The output is stereo, two values for each frame.
    std::vector<int16_t> out((size_t)frames * 2);
    OS_SoundRender(out.data(), frames);
    return out;
}

void SoundTest::SetUp() {
    EngineTest::SetUp();
    Cfg_RegisterVariables();
    SetRealClock(10000);
    // Comes last, because starting the sound reads the variables registered above.
    Snd_Init();
    ASSERT_FALSE(sndDisabled);
}

void SoundTest::WriteSample(const std::string& name, const std::string& extension, uint32_t milliseconds) {
    std::string path = std::string(SYS_DATA_FOLDER) + "sound/" + name + "." + extension;
    Pcm tone = SineTone(22050, milliseconds, 440.0f, 0.5f);
    if (extension == "ogg") {
        WriteOgg(path, 22050, 1, tone);
    } else {
        WriteWave(path, 22050, 1, tone);
    }
}

int32_t SoundTest::LoadNamedSample(const std::string& name, bool loop) {
    // Adds the name if it is new, then loads its file, which must have been written before.
    int32_t index = Snd_GetSample(name.c_str(), loop ? 1 : 0, 1);
    Snd_LoadSample(name.c_str(), index, loop ? 1 : 0);
    return index;
}

void SoundTest::LoadBuiltin(int32_t index, uint32_t milliseconds) {
    WriteSample(sndBuiltinNames[index], "wav", milliseconds);
    // Uses the fixed index and the loop flag of the built-in table, so the sample behaves as in
    // the game.
    Snd_LoadSample(sndBuiltinNames[index], index, sndSampleLoops[index]);
    ASSERT_NE(sndSamples[index], nullptr);
}

void SoundTest::SetRealClock(uint32_t now) {
    sysRealClock = now;
}

OSChannelInfo Info(OSChannel channel) {
    OSChannelInfo info;
    // An expectation and not an assertion, because gtest assertions cannot be used in a function
    // that returns a value.
    EXPECT_EQ(OS_ChannelGetInfo(channel, &info), OS_SOUND_OK);
    return info;
}

bool Plays(OSChannel channel) {
    // Starts as false, so a channel the query cannot find counts as not playing.
    bool playing = false;
    OS_ChannelIsPlaying(channel, &playing);
    return playing;
}
