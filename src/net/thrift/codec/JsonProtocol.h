#pragma once

#include <thrift/protocol/TJSONProtocol.h>
#include <thrift/transport/TBufferTransports.h>

#include <algorithm>
#include <cctype>

namespace marnavo::wire {

// Thrift reads a number that is not there, as in {"i32":}, as whatever lies on its stack. This makes it an error.
class JsonProtocol : public apache::thrift::protocol::TJSONProtocol {
public:
    using Buffer = apache::thrift::transport::TMemoryBuffer;

    explicit JsonProtocol(const std::shared_ptr<Buffer>& buffer) : TJSONProtocol(buffer), buffer(*buffer) {}

    using TJSONProtocol::readBool_virt;
    std::uint32_t readBool_virt(bool& value) override { return Checked(&TJSONProtocol::readBool, value); }
    std::uint32_t readI16_virt(std::int16_t& value) override { return Checked(&TJSONProtocol::readI16, value); }
    std::uint32_t readI32_virt(std::int32_t& value) override { return Checked(&TJSONProtocol::readI32, value); }
    std::uint32_t readI64_virt(std::int64_t& value) override { return Checked(&TJSONProtocol::readI64, value); }
    std::uint32_t readDouble_virt(double& value) override { return Checked(&TJSONProtocol::readDouble, value); }

    // Thrift's own aborts the process on a number that is too large for a byte.
    std::uint32_t readByte_virt(std::int8_t& value) override {
        std::int16_t wide = 0;
        const std::uint32_t length = readI16_virt(wide);
        value = static_cast<std::int8_t>(wide);
        return length;
    }

private:
    template <class T>
    std::uint32_t Checked(std::uint32_t (TJSONProtocol::*read)(T&), T& value) {
        const std::uint8_t* start = Position();
        T number{};
        const std::uint32_t length = (this->*read)(number);
        // The last character taken is the one that ended the number.
        if (std::none_of(start, Position() - 1, [](std::uint8_t c) { return std::isalnum(c) != 0; }))
            throw apache::thrift::protocol::TProtocolException("a number is missing");
        value = number;
        return length;
    }

    const std::uint8_t* Position() const {
        std::uint8_t* rest = nullptr;
        std::uint32_t length = 0;
        buffer.getBuffer(&rest, &length);
        return rest;
    }

    Buffer& buffer;
};

} // namespace marnavo::wire
