#include "baker/sound/encoding.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace art::sound {
namespace {

constexpr int kKilobitsPerChannel = 96;
constexpr int kLameEffort = 7;  // 0 is the slowest; at this bit rate more effort gains little

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

size_t checked(int result) {
    if (result < 0) throw std::runtime_error("LAME failed with error " + std::to_string(result));
    return size_t(result);
}

std::string encodeMp3(const Recording& recording) {
    // Setting up an encoder rewrites tables that every other one reads.
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);

    const Encoder encoder(lame_init(), lame_close);
    if (!encoder) throw std::bad_alloc();
    lame_t lame = encoder.get();
    const int channels = int(recording.size());
    lame_set_num_channels(lame, channels);
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_brate(lame, kKilobitsPerChannel * channels);
    lame_set_quality(lame, kLameEffort);
    lame_set_lowpassfreq(lame, -1);  // off: the filter would ring where a loop is cut
    checked(lame_init_params(lame));

    const size_t length = recording[0].size();
    std::vector<unsigned char> bytes(length * 5 / 4 +
                                     2 * 7200);  // LAME's worst case, and as much again to flush
    size_t used =
        checked(lame_encode_buffer_ieee_float(lame, recording.front().data(), recording.back().data(),
                                              int(length), bytes.data(), int(bytes.size())));
    used += checked(lame_encode_flush(lame, bytes.data() + used, int(bytes.size() - used)));
    // The first frame was left blank for this. It tells the decoder how much padding to drop, so loops have
    // no gap.
    lame_get_lametag_frame(lame, bytes.data(), used);
    return {bytes.begin(), bytes.begin() + ptrdiff_t(used)};
}

std::string littleEndian(size_t value, int width) {
    std::string bytes;
    for (int i = 0; i < width; ++i) bytes += char(value >> (8 * i));
    return bytes;
}

std::string chunk(const std::string& name, const std::string& body) {
    return name + littleEndian(body.size(), 4) + body;
}

std::string encodeWav(const Recording& recording) {
    constexpr size_t kPcm = 1;
    constexpr int kSampleBytes = 2;
    const size_t frameBytes = recording.size() * kSampleBytes;
    const std::string format = littleEndian(kPcm, 2) + littleEndian(recording.size(), 2) +
                               littleEndian(kSampleRate, 4) + littleEndian(kSampleRate * frameBytes, 4) +
                               littleEndian(frameBytes, 2) + littleEndian(kSampleBytes * size_t(8), 2);
    std::string data;
    for (size_t i = 0; i < recording[0].size(); ++i) {
        for (const Samples& channel : recording) {
            data += littleEndian(size_t(std::lround(channel[i] * INT16_MAX)), kSampleBytes);
        }
    }
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

}  // namespace

std::string encode(const Recording& recording, const std::string& extension) {
    if (extension == ".mp3") return encodeMp3(recording);
    if (extension == ".wav") return encodeWav(recording);
    throw std::runtime_error("a score's name must end in .mp3.score or .wav.score");
}

}  // namespace art::sound
