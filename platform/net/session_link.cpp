/*
 * Carries one TCP connection with asio. Start stores the owner's callbacks and begins a loop: read
 * a fixed-size header, then a body of the length the header gives, pass the body to the payload
 * callback, then read the next header. Writes gather in FQueued while FWriting is in flight, so
 * only one async_write runs at a time. Each handler holds the link alive and returns at once after
 * Close.
 */
#include "platform/net/session_link.h"

#include <optional>
#include <utility>

using asio::ip::tcp;

TSessionLink::TSessionLink(tcp::socket socket, std::size_t maxQueued)
    : FSocket(std::move(socket)), FMaxQueued(maxQueued) {
  asio::error_code ignored;
  FSocket.set_option(tcp::no_delay(true), ignored);
}

void TSessionLink::Start(TOnPayload onPayload, TOnClosed onClosed) {
  FOnPayload = std::move(onPayload);
  FOnClosed = std::move(onClosed);
  ReadHeader();
}

void TSessionLink::Write(std::string_view frame) {
  if (FClosed) return;
  FQueued += frame;
  // The limit counts both buffers, so a peer that stops reading eventually fails the link. The
  // owner hears of it only through the posted call.
  if (FQueued.size() + FWriting.size() > FMaxQueued) return FailLater();
  if (FWriting.empty()) Flush();
}

void TSessionLink::Close() {
  if (FClosed) return;
  FClosed = true;
  asio::error_code ignored;
  FSocket.shutdown(tcp::socket::shutdown_both, ignored);
  FSocket.close(ignored);
}

void TSessionLink::Fail() {
  if (FClosed) return;
  Close();
  if (FOnClosed) FOnClosed();
}

void TSessionLink::FailLater() {
  if (FClosed) return;
  Close();
  asio::post(FSocket.get_executor(), [self = shared_from_this()] {
    if (self->FOnClosed) self->FOnClosed();
  });
}

void TSessionLink::ReadHeader() {
  asio::async_read(FSocket, asio::buffer(FHeader), [self = shared_from_this()](asio::error_code error, std::size_t) {
    if (self->FClosed) return;
    const std::optional<std::uint32_t> size = error ? std::nullopt : SessionWire::PayloadLength(self->FHeader);
    if (!size) return self->Fail();
    self->ReadBody(*size);
  });
}

void TSessionLink::ReadBody(std::uint32_t size) {
  FBody.resize(size);
  asio::async_read(FSocket, asio::buffer(FBody), [self = shared_from_this()](asio::error_code error, std::size_t) {
    if (self->FClosed) return;
    if (error) return self->Fail();
    self->FLastHeard = TSessionClock::now();
    if (!self->FOnPayload(self->FBody)) return self->Fail();
    // The payload callback may have closed the link; in that case the read loop ends here.
    if (!self->FClosed) self->ReadHeader();
  });
}

void TSessionLink::Flush() {
  // FWriting is always empty when Flush runs, so the swap puts the queue in flight and leaves
  // FQueued empty for later writes.
  FWriting.swap(FQueued);
  const auto written = [self = shared_from_this()](asio::error_code error, std::size_t) {
    if (self->FClosed) return;
    if (error) return self->Fail();
    self->FWriting.clear();
    if (!self->FQueued.empty()) self->Flush();
  };
  asio::async_write(FSocket, asio::buffer(FWriting), written);
}
