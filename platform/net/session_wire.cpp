/*
 * Encodes and decodes the session's frames. A TWriter builds a payload that starts with the type
 * byte, followed by little-endian integers and length-prefixed texts, and Frame puts the four-byte
 * length in front. On receipt, PayloadLength checks the header, SplitPayload peels off the type
 * byte, and each Parse function runs a TReader over the body. Because a failed read leaves FOk
 * false, chains of && stop at the first short field and Done reports the failure. Message frames
 * also carry the reserved peers for keep-alive, quiet, identity and notices, whose blocks are
 * built and read here.
 */
#include "platform/net/session_wire.h"

#include <algorithm>

namespace SessionWire {
namespace {

class TWriter {
public:
  explicit TWriter(TFrameType type) { FBytes.push_back(static_cast<char>(type)); }
  void U8(std::uint8_t value) { FBytes.push_back(static_cast<char>(value)); }
  void U16(std::uint16_t value) {
    // Least significant byte first: 0x1234 goes out as 0x34, then 0x12.
    for (int i = 0; i < 2; ++i) U8(static_cast<std::uint8_t>(value >> (8 * i)));
  }
  void U32(std::uint32_t value) {
    for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(value >> (8 * i)));
  }
  // A short text: one length byte; longer texts are cut to 255 bytes.
  void Text(std::string_view text) {
    // substr leaves shorter texts whole; a 300-byte name goes out as its first 255 bytes with
    // length byte 255.
    text = text.substr(0, 255);
    U8(static_cast<std::uint8_t>(text.size()));
    FBytes += text;
  }
  void Raw(std::string_view bytes) { FBytes += bytes; }
  void Player(const TSessionPlayer& player) {
    U32(player.Id);
    Text(player.Name);
  }
  // The length header in front of the payload.
  std::string Frame() const {
    std::string frame;
    // The length counts the type byte too: a Hello of type 1 byte, magic 8 bytes and version 2
    // bytes has length 11.
    const auto size = static_cast<std::uint32_t>(FBytes.size());
    for (int i = 0; i < 4; ++i) frame.push_back(static_cast<char>(size >> (8 * i)));
    return frame + FBytes;
  }

private:
  std::string FBytes;
};

// Reads a body front to back; every read fails, and keeps failing, once the body runs out.
class TReader {
public:
  explicit TReader(std::string_view body) : FRest(body) {}
  bool U8(std::uint8_t& value) {
    if (FRest.empty()) return Fail();
    value = static_cast<std::uint8_t>(FRest.front());
    FRest.remove_prefix(1);
    return true;
  }
  bool U16(std::uint16_t& value) {
    std::uint32_t wide = 0;
    // Read through the 32-bit path and narrowed; two bytes always fit, so nothing is lost.
    if (!Unsigned(2, wide)) return false;
    value = static_cast<std::uint16_t>(wide);
    return true;
  }
  bool U32(std::uint32_t& value) { return Unsigned(4, value); }
  bool Bytes(std::size_t count, std::string& out) {
    if (FRest.size() < count) return Fail();
    out.assign(FRest.substr(0, count));
    FRest.remove_prefix(count);
    return true;
  }
  bool Text(std::string& out) {
    std::uint8_t size = 0;
    // A zero length byte gives an empty text.
    return U8(size) && Bytes(size, out);
  }
  // Id 0 is refused for any player.
  bool Player(TSessionPlayer& player) { return U32(player.Id) && player.Id != 0 && Text(player.Name); }
  bool Signature() {
    std::string magic;
    std::uint16_t version = 0;
    // The version must match exactly, so a frame of any other version does not parse.
    return Bytes(Magic.size(), magic) && magic == Magic && U16(version) && version == Version;
  }
  std::string_view Rest() const { return FRest; }
  // True only when no read failed and every byte was used; trailing bytes make the whole parse
  // fail.
  bool Done() const { return FOk && FRest.empty(); }

private:
  bool Unsigned(int size, std::uint32_t& value) {
    if (FRest.size() < static_cast<std::size_t>(size)) return Fail();
    value = 0;
    // Little-endian: bytes 0x01 0x02 give 0x0201.
    for (int i = 0; i < size; ++i) value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(FRest[i])) << (8 * i);
    FRest.remove_prefix(size);
    return true;
  }
  bool Fail() {
    FOk = false;
    return false;
  }

  std::string_view FRest;
  bool FOk = true;
};

void WriteSignature(TWriter& writer) {
  writer.Raw(Magic);
  writer.U16(Version);
}

bool ReadPlayers(TReader& reader, std::vector<TSessionPlayer>& players) {
  std::uint8_t count = 0;
  // The count is checked against MaxPlayers (20) before resize, so a count byte cannot grow the
  // vector past that.
  if (!reader.U8(count) || count > MaxPlayers) return false;
  players.resize(count);
  for (TSessionPlayer& player : players) {
    if (!reader.Player(player)) return false;
  }
  return true;
}

}  // namespace

std::optional<std::uint32_t> PayloadLength(const std::array<char, HeaderSize>& header) {
  std::uint32_t size = 0;
  for (std::size_t i = 0; i < HeaderSize; ++i)
    size |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(header[i])) << (8 * i);
  // A zero length is refused as well, since every payload holds at least its type byte.
  if (size == 0 || size > MaxPayload) return std::nullopt;
  return size;
}

std::string HelloFrame() {
  TWriter writer(TFrameType::Hello);
  WriteSignature(writer);
  return writer.Frame();
}

std::string SessionsFrame(const std::vector<std::string>& names) {
  TWriter writer(TFrameType::Sessions);
  WriteSignature(writer);
  // Names past the 255th are left out, and the count byte says how many follow.
  writer.U8(static_cast<std::uint8_t>(std::min<std::size_t>(names.size(), 255)));
  for (std::size_t i = 0; i < names.size() && i < 255; ++i) writer.Text(names[i]);
  return writer.Frame();
}

std::string JoinFrame(std::string_view session, std::string_view player) {
  TWriter writer(TFrameType::Join);
  writer.Text(session);
  writer.Text(player);
  return writer.Frame();
}

std::string JoinedFrame(TSessionPlayerId self, const std::vector<TSessionPlayer>& players) {
  TWriter writer(TFrameType::Joined);
  writer.U32(self);
  writer.U8(static_cast<std::uint8_t>(players.size()));
  for (const TSessionPlayer& player : players) writer.Player(player);
  return writer.Frame();
}

std::string PlayerAddedFrame(const TSessionPlayer& player) {
  TWriter writer(TFrameType::PlayerAdded);
  writer.Player(player);
  return writer.Frame();
}

std::string PlayerRemovedFrame(TSessionPlayerId id) {
  TWriter writer(TFrameType::PlayerRemoved);
  writer.U32(id);
  return writer.Frame();
}

std::string MessageFrame(TSessionPlayerId peer, std::string_view block) {
  TWriter writer(TFrameType::Message);
  writer.U32(peer);
  // The block is cut to MaxBlock (1024) bytes before framing.
  writer.Raw(block.substr(0, MaxBlock));
  return writer.Frame();
}

// A one-byte block holding zero: ParseMessage refuses empty blocks, so the keep-alive needs a
// byte.
std::string KeepAliveFrame() { return MessageFrame(KeepAlivePeer, std::string_view("\0", 1)); }

namespace {
// Differs from the plain keep-alive's zero byte, which is how SaysQuiet tells the two apart.
constexpr std::string_view kQuietMark = "\1";
}  // namespace

std::string QuietFrame() { return MessageFrame(KeepAlivePeer, kQuietMark); }

bool SaysQuiet(std::string_view keepAliveBlock) { return keepAliveBlock == kQuietMark; }

std::string IdentityFrame(std::uint64_t identity) {
  std::string block;
  // Least significant byte first, the order ParseIdentity reads back.
  for (int i = 0; i < 8; ++i) block.push_back(static_cast<char>(identity >> (8 * i)));
  return MessageFrame(IdentityPeer, block);
}

std::string NoticeFrame(std::string_view block) { return MessageFrame(NoticePeer, block); }

std::optional<std::uint64_t> ParseIdentity(std::string_view block) {
  if (block.size() != 8) return std::nullopt;
  std::uint64_t identity = 0;
  // Walks from the last byte down, so the last byte ends up most significant: bytes 01 00 00 00 00
  // 00 00 00 give 1.
  for (int i = 7; i >= 0; --i) identity = identity << 8 | static_cast<std::uint8_t>(block[i]);
  if (identity == 0) return std::nullopt;
  return identity;
}

std::optional<TFrame> SplitPayload(std::string_view payload) {
  if (payload.empty()) return std::nullopt;
  const auto type = static_cast<std::uint8_t>(payload.front());
  // Only the seven known types pass, since they run from 1 to 7 without gaps.
  if (type < static_cast<std::uint8_t>(TFrameType::Hello) || type > static_cast<std::uint8_t>(TFrameType::Message))
    return std::nullopt;
  // Body is a view into the caller's payload and is valid only while that buffer is.
  return TFrame{static_cast<TFrameType>(type), payload.substr(1)};
}

bool ParseHello(std::string_view body) {
  TReader reader(body);
  return reader.Signature() && reader.Done();
}

std::optional<std::vector<std::string>> ParseSessions(std::string_view body) {
  TReader reader(body);
  std::uint8_t count = 0;
  if (!reader.Signature() || !reader.U8(count)) return std::nullopt;
  // The count is at most 255, and each name must still be present or the parse fails.
  std::vector<std::string> names(count);
  for (std::string& name : names) {
    if (!reader.Text(name)) return std::nullopt;
  }
  if (!reader.Done()) return std::nullopt;
  return names;
}

std::optional<TJoinRequest> ParseJoin(std::string_view body) {
  TReader reader(body);
  TJoinRequest request;
  if (!reader.Text(request.Session) || !reader.Text(request.Player) || !reader.Done()) return std::nullopt;
  return request;
}

std::optional<TJoinedReply> ParseJoined(std::string_view body) {
  TReader reader(body);
  TJoinedReply reply;
  if (!reader.U32(reply.Self) || reply.Self == 0 || !ReadPlayers(reader, reply.Players) || !reader.Done())
    return std::nullopt;
  return reply;
}

std::optional<TSessionPlayer> ParsePlayerAdded(std::string_view body) {
  TReader reader(body);
  TSessionPlayer player;
  if (!reader.Player(player) || !reader.Done()) return std::nullopt;
  return player;
}

std::optional<TSessionPlayerId> ParsePlayerRemoved(std::string_view body) {
  TReader reader(body);
  TSessionPlayerId id = 0;
  if (!reader.U32(id) || id == 0 || !reader.Done()) return std::nullopt;
  return id;
}

std::optional<TMessageFrame> ParseMessage(std::string_view body) {
  TReader reader(body);
  TMessageFrame message;
  // The rest of the body is the block; it has no length field, so Done is not checked.
  if (!reader.U32(message.Peer)) return std::nullopt;
  const std::string_view block = reader.Rest();
  // Empty blocks and blocks over MaxBlock are refused, the same bounds MessageFrame's cut and the
  // session's Send keep.
  if (block.empty() || block.size() > MaxBlock) return std::nullopt;
  message.Block.assign(block);
  return message;
}

}  // namespace SessionWire
