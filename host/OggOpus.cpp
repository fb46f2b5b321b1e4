/*
 * Turns mono 16-bit samples into an Ogg Opus file held in memory, and such a file back into
 * samples. Encoding resamples where it has to, writes two header packets, then 20 ms audio packets
 * through one Ogg stream. Decoding hands the whole file to libogg, walks its pages and packets in
 * order, and cuts the result by the pre-skip and the last granule position. The codec objects free
 * themselves, while the libogg states are cleared by hand on the error paths as well as at the
 * end.
 */
#include "host/OggOpus.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include <ogg/ogg.h>
#include <opus.h>

namespace {

constexpr int kOpusRate = 48000;     // the rate Ogg Opus counts its granule positions in
constexpr int kBitrate = 24000;
constexpr int kFrameMs = 20;

bool OpusTakes(int rate)
{
    return rate == 8000 || rate == 12000 || rate == 16000 || rate == 24000 || rate == 48000;
}

// Linear interpolation to 48 kHz: a spoken answer for a therapist's ear, not a studio master.
std::vector<std::int16_t> To48k(std::span<const std::int16_t> in, int rate)
{
    if (in.empty() || rate <= 0)
        return {};
    // The output lasts as long as the input: 441 samples at 44100 Hz become 480.
    std::size_t n = static_cast<std::size_t>(std::llround(static_cast<double>(in.size()) * kOpusRate / rate));
    std::vector<std::int16_t> out(n);
    const double step = static_cast<double>(rate) / kOpusRate;
    for (std::size_t i = 0; i < n; ++i) {
        // x is the place of output sample i in the input. From 32000 Hz the step is 2/3, so out[1]
        // is one third of in[0] and two thirds of in[1]. Both indexes stop at the last sample, so
        // the tail repeats it instead of reading past the end.
        double x = static_cast<double>(i) * step;
        std::size_t j = std::min(static_cast<std::size_t>(x), in.size() - 1);
        std::size_t k = std::min(j + 1, in.size() - 1);
        double f = x - static_cast<double>(j);
        out[i] = static_cast<std::int16_t>(std::lround(in[j] * (1.0 - f) + in[k] * f));
    }
    return out;
}

void PutLe16(std::string& s, unsigned v) { s += char(v & 0xFF); s += char((v >> 8) & 0xFF); }
void PutLe32(std::string& s, std::uint32_t v) { for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF); }

// The top byte is widened to unsigned before the shift; as an int, a byte of 0x80 or more would be
// shifted into the sign bit.
std::uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }

struct EncoderFree { void operator()(OpusEncoder* e) const { opus_encoder_destroy(e); } };
struct DecoderFree { void operator()(OpusDecoder* d) const { opus_decoder_destroy(d); } };

// Writes out the stream's pages; `flush` ends a page even when it is not full.
void TakePages(ogg_stream_state& os, std::string& file, bool flush)
{
    ogg_page page;
    while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
        // Header and body point into the stream's own memory, so both are copied out before libogg
        // is called again.
        file.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
        file.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    }
}

} // namespace

std::string EncodeOggOpus(std::span<const std::int16_t> samples, int rate, std::string& error)
{
    if (rate <= 0) {
        error = "no sample rate";
        return {};
    }
    // Declared outside the branch because `samples` becomes a view of it and is read until the
    // last frame is encoded.
    std::vector<std::int16_t> resampled;
    int codingRate = rate;
    if (!OpusTakes(rate)) {
        resampled = To48k(samples, rate);
        samples = resampled;
        codingRate = kOpusRate;
    }
    int status = 0;
    std::unique_ptr<OpusEncoder, EncoderFree> enc(opus_encoder_create(codingRate, 1, OPUS_APPLICATION_VOIP, &status));
    if (status != OPUS_OK || !enc) {
        error = std::string("the Opus encoder could not be made: ") + opus_strerror(status);
        return {};
    }
    opus_encoder_ctl(enc.get(), OPUS_SET_BITRATE(kBitrate));
    opus_int32 lookahead = 0;
    // The look-ahead comes in samples at the coding rate. 104 samples at 16000 Hz become a
    // pre-skip of 312. The division is exact, since each rate that OpusTakes accepts divides
    // 48000.
    opus_encoder_ctl(enc.get(), OPUS_GET_LOOKAHEAD(&lookahead));
    // The pre-skip counts 48 kHz samples whatever the coding rate.
    const std::int64_t preSkip = lookahead * (kOpusRate / codingRate);
    const int frame = codingRate * kFrameMs / 1000;
    const std::int64_t perFrame48 = kOpusRate * kFrameMs / 1000;
    const std::int64_t total48 = static_cast<std::int64_t>(samples.size()) * (kOpusRate / codingRate);

    ogg_stream_state os;
    ogg_stream_init(&os, 0x4B575A31);  // any serial number: one stream a file
    std::string file;
    // libogg copies the bytes into the stream, so the header strings and the `out` buffer may be
    // reused or dropped after the call.
    auto packet = [&](const unsigned char* data, long bytes, std::int64_t granule, bool bos, bool eos, std::int64_t no) {
        ogg_packet p{};
        p.packet = const_cast<unsigned char*>(data);
        p.bytes = bytes;
        p.b_o_s = bos;
        p.e_o_s = eos;
        p.granulepos = granule;
        p.packetno = no;
        ogg_stream_packetin(&os, &p);
    };

    std::string head = "OpusHead";
    head += char(1);  // version
    head += char(1);  // channels
    PutLe16(head, static_cast<unsigned>(preSkip));
    // The caller's rate is stored, not the coding rate. DecodeOggOpus hands it back as inputRate,
    // though it decodes at 48 kHz.
    PutLe32(head, static_cast<std::uint32_t>(rate));
    PutLe16(head, 0);  // output gain
    head += char(0);   // mapping family: mono/stereo
    packet(reinterpret_cast<const unsigned char*>(head.data()), static_cast<long>(head.size()), 0, true, false, 0);
    // Ogg Opus wants the first header alone on its page and the audio to begin on a fresh page
    // after the tags, hence a flush after each header.
    TakePages(os, file, true);
    std::string tags = "OpusTags";
    const char* vendor = opus_get_version_string();
    PutLe32(tags, static_cast<std::uint32_t>(std::strlen(vendor)));
    tags += vendor;
    PutLe32(tags, 0);  // no comments
    packet(reinterpret_cast<const unsigned char*>(tags.data()), static_cast<long>(tags.size()), 0, false, false, 1);
    TakePages(os, file, true);

    // Enough frames to cover the samples and the encoder's look-ahead; the last one padded.
    const std::int64_t frames = std::max<std::int64_t>(1, (total48 + preSkip + perFrame48 - 1) / perFrame48);
    // One second at 16000 Hz with a pre-skip of 312 needs (48000 + 312 + 959) / 960 = 51 frames;
    // 50 would cover only 48000. Empty input still gives one frame.
    std::vector<std::int16_t> pcm(static_cast<std::size_t>(frame));
    unsigned char out[1500];
    for (std::int64_t f = 0; f < frames; ++f) {
        std::size_t from = static_cast<std::size_t>(f) * static_cast<std::size_t>(frame);
        // Cleared in every round, so a short last frame, or one lying wholly past the samples, is
        // filled up with silence.
        std::fill(pcm.begin(), pcm.end(), 0);
        if (from < samples.size())
            std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(from), std::min<std::size_t>(frame, samples.size() - from),
                        pcm.begin());
        opus_int32 n = opus_encode(enc.get(), pcm.data(), frame, out, sizeof out);
        if (n < 0) {
            ogg_stream_clear(&os);
            error = std::string("the Opus encoder failed: ") + opus_strerror(n);
            return {};
        }
        // In the example above the last packet gets 48312 instead of 51 * 960 = 48960, which marks
        // 648 samples as padding.
        bool last = f + 1 == frames;
        // The end's granule position says where the real samples end, so players drop the padding.
        std::int64_t granule = last ? preSkip + total48 : (f + 1) * perFrame48;
        packet(out, n, granule, false, last, f + 2);
        TakePages(os, file, false);
    }
    TakePages(os, file, true);
    ogg_stream_clear(&os);
    return file;
}

bool DecodeOggOpus(std::span<const std::uint8_t> file, DecodedOpus& result, std::string& error)
{
    result = {};
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    ogg_stream_state os{};
    bool streamOpen = false;
    std::unique_ptr<OpusDecoder, DecoderFree> dec;
    std::int64_t preSkip = 0, lastGranule = -1, packets = 0;
    std::vector<std::int16_t> pcm;
    // Clears the stream state only if it was initialised; the decoder goes with its unique_ptr.
    auto fail = [&](const std::string& why) {
        error = why;
        if (streamOpen)
            ogg_stream_clear(&os);
        ogg_sync_clear(&sync);
        return false;
    };
    char* buf = ogg_sync_buffer(&sync, static_cast<long>(file.size()));
    if (!buf && !file.empty())
        return fail("out of memory");
    if (!file.empty())
        std::memcpy(buf, file.data(), file.size());
    ogg_sync_wrote(&sync, static_cast<long>(file.size()));
    ogg_page page;
    // Room for 120 ms at 48 kHz, the longest an Opus packet can last.
    std::vector<std::int16_t> frameOut(5760);
    while (ogg_sync_pageout(&sync, &page) == 1) {
        if (!streamOpen) {
            // The stream takes the serial number of the first page; libogg refuses pages with
            // another one and they are passed over.
            ogg_stream_init(&os, ogg_page_serialno(&page));
            streamOpen = true;
        }
        if (ogg_stream_pagein(&os, &page) != 0)
            continue;
        ogg_packet p;
        while (ogg_stream_packetout(&os, &p) == 1) {
            if (packets == 0) {
                // The header EncodeOggOpus writes is 19 bytes long. The length is tested first
                // because the bytes up to offset 15 are read below.
                if (p.bytes < 19 || std::memcmp(p.packet, "OpusHead", 8) != 0 || p.packet[9] != 1)
                    return fail("no mono Opus stream");
                preSkip = p.packet[10] | (p.packet[11] << 8);
                result.inputRate = static_cast<int>(Le32(p.packet + 12));
                int status = 0;
                dec.reset(opus_decoder_create(kOpusRate, 1, &status));
                if (status != OPUS_OK)
                    return fail(std::string("the Opus decoder could not be made: ") + opus_strerror(status));
            } else if (packets > 1) {
                // Packet 1, the tags, takes neither branch and is only counted, so audio begins
                // with packet 2.
                int n = opus_decode(dec.get(), p.packet, static_cast<opus_int32>(p.bytes), frameOut.data(),
                                    static_cast<int>(frameOut.size()), 0);
                if (n < 0)
                    return fail(std::string("a damaged Opus packet: ") + opus_strerror(n));
                pcm.insert(pcm.end(), frameOut.begin(), frameOut.begin() + n);
            }
            // libogg gives -1 for a packet that is not the last one ending on its page, so only
            // real positions are kept.
            if (p.granulepos >= 0)
                lastGranule = p.granulepos;
            ++packets;
        }
    }
    if (packets < 2)
        return fail("no Ogg Opus file");
    // The end position includes the pre-skip. With 48960 samples decoded and a last granule of
    // 48312, samples 312 to 48311 are kept, 48000 in all. A granule past the decoded data is held
    // to its size, and an end within the pre-skip leaves the result empty but still true.
    std::int64_t end = lastGranule >= 0 ? std::min<std::int64_t>(lastGranule, static_cast<std::int64_t>(pcm.size()))
                                        : static_cast<std::int64_t>(pcm.size());
    if (end > preSkip)
        result.samples.assign(pcm.begin() + preSkip, pcm.begin() + end);
    if (streamOpen)
        ogg_stream_clear(&os);
    ogg_sync_clear(&sync);
    return true;
}
