/*
 * Lets vorbisfile read a block of memory as if it were a file, through callbacks that keep their
 * place in m_Offset. Read then hands out decoded samples as a left and a right channel.
 */
#include "engine/audio/decoder.h"

#include <algorithm>
#include <cstdio>

namespace zanto {

Decoder::Decoder(std::string_view bytes) : m_Bytes(bytes)
{
    ov_callbacks callbacks{};
    callbacks.read_func = [](void* out, std::size_t size, std::size_t count, void* source) {
        auto& self = *static_cast<Decoder*>(source);
        const std::size_t read = self.m_Bytes.copy(static_cast<char*>(out), size * count, self.m_Offset);
        self.m_Offset += read;
        return read / size;
    };
    callbacks.seek_func = [](void* source, ogg_int64_t offset, int whence) {
        auto& self = *static_cast<Decoder*>(source);
        const auto size = ogg_int64_t(self.m_Bytes.size());
        const ogg_int64_t from = whence == SEEK_SET ? 0 : (whence == SEEK_END ? size : ogg_int64_t(self.m_Offset));
        // Keeps the offset within the bytes, as copy above throws when it starts past their end.
        self.m_Offset = std::size_t(std::clamp<ogg_int64_t>(from + offset, 0, size));
        return 0;
    };
    callbacks.tell_func = [](void* source) { return long(static_cast<Decoder*>(source)->m_Offset); };
    m_Open = ov_open_callbacks(this, &m_File, nullptr, 0, callbacks) == 0;
}

Decoder::~Decoder()
{
    if (m_Open)
        ov_clear(&m_File);
}

Decoder::Block Decoder::Read(int most)
{
    float** channels = nullptr;
    int stream = 0;
    const long count = ov_read_float(&m_File, &channels, most, &stream);
    // Zero is the end and a negative count an error; both give an empty block.
    if (count <= 0)
        return {};
    // A mono stream gives its one channel to both sides.
    return {channels[0], channels[ov_info(&m_File, -1)->channels > 1 ? 1 : 0], static_cast<int>(count)};
}

} // namespace zanto
