#include "net/thrift/WireRecord.h"

#include "net/thrift/codec/JsonProtocol.h"
#include "net/thrift/codec/Printer.h"
#include "net/thrift/codec/Reader.h"
#include "net/thrift/codec/Writer.h"

#include <thrift/protocol/TCompactProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <algorithm>
#include <limits>

namespace marnavo {

namespace {

using apache::thrift::protocol::TProtocol;
using apache::thrift::protocol::TProtocolException;
using apache::thrift::transport::TMemoryBuffer;
using apache::thrift::transport::TTransportException;

// The compact protocol allocates a text's announced length before it reads it, and multiplies an announced count by
// the size of an entry in an int. Neither can exceed the length of the input, so that is the limit for both.
std::unique_ptr<TProtocol> Open(Protocol protocol, const std::shared_ptr<TMemoryBuffer>& buffer) {
    if (protocol == Protocol::json)
        return std::make_unique<wire::JsonProtocol>(buffer);
    constexpr std::uint32_t largestSafeCount = std::numeric_limits<std::int32_t>::max() / 16;
    const auto limit = static_cast<std::int32_t>(std::min(buffer->available_read(), largestSafeCount));
    return std::make_unique<apache::thrift::protocol::TCompactProtocolT<TMemoryBuffer>>(buffer, limit, limit);
}

WireError EndOfInput() {
    return {WireError::Kind::endOfInput, "The input ends inside a record."};
}

} // namespace

void WireRecord::Read(std::string_view bytes, Protocol protocol, Reading reading) {
    // An observed buffer is never written to.
    auto* data = reinterpret_cast<std::uint8_t*>(const_cast<char*>(bytes.data()));
    try {
        const auto buffer = std::make_shared<TMemoryBuffer>(data, static_cast<std::uint32_t>(bytes.size()));
        wire::Reader(*Open(protocol, buffer), reading).Read(*this);
    } catch (const TTransportException&) {
        throw EndOfInput();
    } catch (const TProtocolException& error) {
        if (error.getType() == TProtocolException::SIZE_LIMIT)
            throw EndOfInput();
        throw WireError(WireError::Kind::invalidData, error.what());
    } catch (const apache::thrift::TException& error) {
        throw WireError(WireError::Kind::invalidData, error.what());
    }
}

std::string WireRecord::Write(Protocol protocol) const {
    const auto buffer = std::make_shared<TMemoryBuffer>();
    wire::Writer(*Open(protocol, buffer)).Write(*this);
    return buffer->getBufferAsString();
}

std::string WireRecord::ToString() const {
    return wire::PrintRecord(*this);
}

std::string WireRecord::ToJson() const {
    return wire::RecordToJson(*this).dump(2, ' ', false, wire::Json::error_handler_t::replace);
}

} // namespace marnavo
