/*
 * Tells PNG from JPEG by the first bytes and finds width and height at their places in the header,
 * without decoding anything.
 */
#include "platform/render/picture_header.h"

namespace zephrane {
namespace {

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  std::uint32_t value = 0;
  // Bytes must be unsigned here, or those from 0x80 up would smear their sign over the value. 0x02
  // 0x80 gives 640.
  for (const unsigned char byte : bytes.substr(at, length)) value = value << 8 | byte;
  return value;
}

std::optional<PictureHeader> ReadPng(std::string_view bytes) {
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return {};
  return PictureHeader{true, BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
}

// Walks the segments up to the one that starts the frame.
std::optional<PictureHeader> ReadJpeg(std::string_view bytes) {
  // Nine bytes reach from the marker to the end of the width, so the reads below stay within the
  // bytes.
  for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xff';) {
    const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
    if (marker >= 0xc0 && marker <= 0xc2) {
      return PictureHeader{false, BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    }
    const bool isTableOrNote = marker == 0xc4 || (marker >= 0xdb && marker <= 0xfe);
    if (!isTableOrNote && marker != 0xff) return {};
    // A segment's length counts its own two bytes but not the marker: length 16 moves on by 18. A
    // lone 0xff is filling.
    at += isTableOrNote ? 2 + BigEndian(bytes, at + 2, 2) : 1;
  }
  return {};
}

}  // namespace

std::optional<PictureHeader> PictureHeader::Read(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return ReadPng(bytes);
  if (bytes.starts_with("\xff\xd8")) return ReadJpeg(bytes);
  return {};
}

}  // namespace zephrane
