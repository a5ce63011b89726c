// Both formats are written byte by byte. The PNG data uses stored (not
// compressed) deflate blocks: icons are tiny, and it needs no zlib.
#include "file_writers.h"

#include <fstream>
#include <stdexcept>

namespace corvala::picture_gen {

namespace {

using Bytes = std::vector<uint8_t>;

// Little-endian, low byte first, as the BMP headers need; only the low 16 bits of v are written.
void put16le(Bytes& out, uint32_t v) {
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
}

void put32le(Bytes& out, uint32_t v) {
    put16le(out, v & 0xffff);
    put16le(out, v >> 16);
}

void put32be(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back((v >> shift) & 0xff);
}

// Truncates any existing file; a failed open or write leaves the stream failed, so the one check
// after the write catches both.
void save(const Bytes& bytes, const std::string& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + path);
}

uint32_t crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xffffffffU;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // (0U - (crc & 1)) is all ones when the low bit is set and zero otherwise, so the CRC-32
        // polynomial is XORed in without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320U & (0U - (crc & 1)));
    }
    return ~crc;
}

// The length counts only the data, but the CRC covers the four type bytes plus the data, so both
// are gathered into body first.
void put_chunk(Bytes& out, const char* type, const Bytes& data) {
    put32be(out, static_cast<uint32_t>(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    put32be(out, crc32(body.data(), body.size()));
}

Bytes zlib_stored(const Bytes& raw) {
    Bytes out{0x78, 0x01};
    size_t pos = 0;
    do {
        // Stored blocks hold at most 65535 bytes, each followed by its length and the length's
        // one's complement, e.g. n 10 then 0xfff5; an empty raw still gets one empty final block.
        size_t n = std::min<size_t>(raw.size() - pos, 65535);
        // Only the last block sets the final bit; the block type bits stay zero, meaning stored.
        out.push_back(pos + n == raw.size() ? 1 : 0);
        put16le(out, static_cast<uint32_t>(n));
        put16le(out, static_cast<uint32_t>(~n & 0xffff));
        out.insert(out.end(), raw.begin() + pos, raw.begin() + pos + n);
        pos += n;
    } while (pos < raw.size());
    // Adler-32 of the uncompressed bytes closes the zlib stream.
    uint32_t a = 1;
    uint32_t b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32be(out, (b << 16) | a);
    return out;
}

}  // namespace

void write_bmp(const IndexedImage& image, const std::string& path) {
    // Rows are padded to a multiple of four bytes: width 30 gives 32, two zero bytes per row.
    const uint32_t row_size = (image.width + 3) & ~3U;
    // File header, info header and 256 palette entries of four bytes: 1078 bytes before the
    // pixels.
    const uint32_t header_size = 14 + 40 + 256 * 4;
    Bytes out;
    out.push_back('B');
    out.push_back('M');
    put32le(out, header_size + row_size * image.height);
    put32le(out, 0);
    put32le(out, header_size);
    put32le(out, 40);
    put32le(out, image.width);
    put32le(out, image.height);  // positive: rows run from the bottom up
    put16le(out, 1);
    put16le(out, 8);
    put32le(out, 0);  // no compression
    put32le(out, row_size * image.height);
    put32le(out, 3780);  // 96 dots per inch
    put32le(out, 3780);
    put32le(out, 256);
    put32le(out, 0);
    // The palette is always full size, entries past image.palette black, each stored blue, green,
    // red, then zero.
    for (int i = 0; i < 256; ++i) {
        PaletteEntry e =
            i < static_cast<int>(image.palette.size()) ? image.palette[i] : PaletteEntry{0, 0, 0};
        out.push_back(e[2]);
        out.push_back(e[1]);
        out.push_back(e[0]);
        out.push_back(0);
    }
    for (int y = image.height - 1; y >= 0; --y) {
        const uint8_t* row = image.pixels.data() + static_cast<size_t>(y) * image.width;
        out.insert(out.end(), row, row + image.width);
        out.resize(out.size() + row_size - image.width, 0);
    }
    save(out, path);
}

void write_png(const IndexedImage& image, const std::string& path, bool index0_transparent) {
    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes header;
    put32be(header, image.width);
    put32be(header, image.height);
    header.insert(header.end(), {8, 3, 0, 0, 0});  // 8 bits, palette, no interlace
    put_chunk(out, "IHDR", header);
    Bytes palette;
    for (const PaletteEntry& e : image.palette) palette.insert(palette.end(), e.begin(), e.end());
    put_chunk(out, "PLTE", palette);
    // A single tRNS byte of 0 makes index 0 fully transparent; later indices stay opaque.
    if (index0_transparent) put_chunk(out, "tRNS", Bytes{0});
    Bytes raw;
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);  // no filter
        const uint8_t* row = image.pixels.data() + static_cast<size_t>(y) * image.width;
        raw.insert(raw.end(), row, row + image.width);
    }
    put_chunk(out, "IDAT", zlib_stored(raw));
    put_chunk(out, "IEND", {});
    save(out, path);
}

}  // namespace corvala::picture_gen
