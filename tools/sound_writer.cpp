/*
 * Turns samples in memory into Wave and Ogg Vorbis files. The Wave side builds its whole header in
 * a byte vector before it opens the file, and the 16-bit function only converts samples to bytes
 * for the general one. The Ogg side is a pipeline: frames enter the libvorbis analysis buffer,
 * come out as blocks, then packets, then Ogg pages. A failed write does not stop either side; it
 * is remembered in a flag, so that everything is still released before the result is returned.
 */
#include "tools/sound_writer.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

// A folder that cannot be made is not reported here: the error is dropped, and the fopen that
// follows fails and returns null.
FILE* CreateFile(const char* path) {
    std::filesystem::path p(path);
    if (p.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(p.parent_path(), error);
    }
    return fopen(path, "wb");
}

// Appends the lowest bytes of value, least significant first, whatever the machine's own order:
// 0xFFFE in 2 bytes becomes FE FF.
void Put(std::vector<uint8_t>* out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; i++) {
        out->push_back((uint8_t)(value >> (8 * i)));
    }
}

// Copies exactly four characters without the terminator, so text must hold at least four.
void PutText(std::vector<uint8_t>* out, const char* text) {
    out->insert(out->end(), text, text + 4);
}

bool WritePages(ogg_stream_state* stream, FILE* file, bool flush) {
    ogg_page page;
    bool ok = true;
    // Pageout hands over a page only once enough data has gathered; flush also forces out a
    // part-filled one.
    while (flush ? ogg_stream_flush(stream, &page) : ogg_stream_pageout(stream, &page)) {
        // The write stands before "&& ok" so that it still runs after an earlier failure.
        ok = fwrite(page.header, 1, (size_t)page.header_len, file) == (size_t)page.header_len && ok;
        ok = fwrite(page.body, 1, (size_t)page.body_len, file) == (size_t)page.body_len && ok;
    }
    return ok;
}

}  // namespace

bool SoundWriter_WaveBytes(const char* path, const SoundWaveFormat& format, const void* data, size_t bytes) {
    uint32_t blockAlign = (uint32_t)format.channels * format.bits / 8u;
    std::vector<uint8_t> header;
    // The extensible form adds a 2-byte size field and 22 bytes of extension to the basic 16.
    uint32_t formatSize = format.extensible ? 40 : 16;
    PutText(&header, "RIFF");
    // Counts all that follows this field, the padding byte included: 101 data bytes in the basic
    // format give 4 + 8 + 16 + 8 + 101 + 1 = 138.
    Put(&header, 4 + 8 + formatSize + 8 + (uint32_t)bytes + (uint32_t)(bytes & 1u), 4);
    PutText(&header, "WAVE");
    PutText(&header, "fmt ");
    Put(&header, formatSize, 4);
    Put(&header, format.extensible ? 0xFFFEu : format.tag, 2);
    Put(&header, format.channels, 2);
    Put(&header, format.rate, 4);
    Put(&header, format.rate * blockAlign, 4);
    Put(&header, blockAlign, 2);
    Put(&header, format.bits, 2);
    if (format.extensible) {
        static const uint8_t kGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                              0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        Put(&header, 22, 2);           // size of the extension
        Put(&header, format.bits, 2);  // valid bits
        Put(&header, format.channels == 1 ? 0x4u : 0x3u, 4);  // speaker positions
        Put(&header, format.tag, 2);   // the sub-format's first two bytes
        header.insert(header.end(), kGuidTail, kGuidTail + sizeof(kGuidTail));
    }
    PutText(&header, "data");
    // Unlike the RIFF size above, this one leaves out the padding byte.
    Put(&header, (uint32_t)bytes, 4);
    FILE* file = CreateFile(path);
    if (!file) {
        return false;
    }
    bool ok = fwrite(header.data(), 1, header.size(), file) == header.size();
    ok = (bytes == 0 || fwrite(data, 1, bytes, file) == bytes) && ok;
    if (bytes & 1u) {
        ok = fputc(0, file) != EOF && ok;  // chunks are padded to an even size
    }
    // Closing comes first so that it happens even after a failure; it can itself fail when
    // buffered bytes are flushed.
    return fclose(file) == 0 && ok;
}

bool SoundWriter_Wave16(const char* path, uint32_t rate, int channels, const int16_t* pcm, size_t samples) {
    std::vector<uint8_t> bytes;
    bytes.reserve(samples * 2);
    for (size_t i = 0; i < samples; i++) {
        // Here samples counts single values, not frames. The cast keeps the bit pattern of
        // negative ones: -2 is stored as FE FF.
        Put(&bytes, (uint16_t)pcm[i], 2);
    }
    SoundWaveFormat format = {1, (uint16_t)channels, rate, 16, false};
    return SoundWriter_WaveBytes(path, format, bytes.data(), bytes.size());
}

bool SoundWriter_Ogg(const char* path, uint32_t rate, int channels, const float* pcm, size_t frames, float quality,
                     const SoundTag* tags, size_t numTags) {
    vorbis_info info;
    vorbis_info_init(&info);
    // Asked before the file is created, so refused settings leave an existing file untouched.
    if (vorbis_encode_init_vbr(&info, channels, (long)rate, quality) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    FILE* file = CreateFile(path);
    if (!file) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    for (size_t i = 0; i < numTags; i++) {
        vorbis_comment_add_tag(&comment, tags[i].name, tags[i].value);
    }
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    // Flushed so that the audio packets begin on a page of their own, as Vorbis in Ogg requires.
    bool ok = WritePages(&stream, file, true);

    size_t done = 0;
    bool wroteEnd = false;
    bool ended = false;
    while (!ended) {
        // 2500 frames go in as 1024, 1024 and 452; the next chunk of 0 marks the end.
        size_t chunk = frames - done < 1024 ? frames - done : 1024;
        if (chunk == 0) {
            // Ends the loop even if no packet carried the end-of-stream mark.
            if (wroteEnd) {
                break;
            }
            // Zero frames tell the encoder that the input is over, so it releases its last blocks.
            vorbis_analysis_wrote(&dsp, 0);
            wroteEnd = true;
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, (int)chunk);
            for (size_t i = 0; i < chunk; i++) {
                for (int c = 0; c < channels; c++) {
                    buffer[c][i] = pcm[(done + i) * (size_t)channels + (size_t)c];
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
                ok = WritePages(&stream, file, false) && ok;
                ended = ended || packet.e_o_s;
            }
        }
    }
    ok = WritePages(&stream, file, true) && ok;
    ogg_stream_clear(&stream);
    // The block and the analysis state go before the info they were set up from.
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return fclose(file) == 0 && ok;
}
