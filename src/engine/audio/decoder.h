/*
 * Wraps one Vorbis stream over bytes it does not own, which must outlive the decoder.
 */
#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <string_view>

namespace zanto {

// Reads Ogg Vorbis from memory. Inside the engine only.
class Decoder {
public:
    explicit Decoder(std::string_view bytes);
    // vorbisfile keeps this object's address for its callbacks, so a copy would still read through
    // the first one.
    Decoder(const Decoder&) = delete;
    ~Decoder();

    bool IsOpen() const { return m_Open; }
    int Samples() { return static_cast<int>(ov_pcm_total(&m_File, -1)); }
    int SampleRate() { return static_cast<int>(ov_info(&m_File, -1)->rate); }
    void Seek(int sample) { ov_pcm_seek(&m_File, sample); }

    struct Block {
        // Both point into vorbisfile's own buffers and last only until the next Read.
        const float* left;
        const float* right;
        int count; // 0 at the end
    };
    Block Read(int most);

private:
    std::string_view m_Bytes;
    std::size_t m_Offset = 0;
    OggVorbis_File m_File{};
    bool m_Open = false;
};

} // namespace zanto
