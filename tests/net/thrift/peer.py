"""The other end of the wire in ThriftPeerTest: Apache Thrift's own Python protocols.

    peer.py write SAMPLE PROTOCOL FILE    encodes the sample into the file
    peer.py check SAMPLE PROTOCOL FILE    fails unless the file decodes to the sample

A value is a (type code, contents) pair, and a record maps field ids to values, so nothing here shares the client's
field tables.
"""
import sys

from thrift.protocol.TCompactProtocol import TCompactProtocol
from thrift.protocol.TJSONProtocol import TJSONProtocol
from thrift.Thrift import TType
from thrift.transport.TTransport import TMemoryBuffer

SCALARS = {TType.BOOL: "Bool", TType.I32: "I32", TType.I64: "I64", TType.DOUBLE: "Double", TType.STRING: "String"}
BINARY_FIELD = 180


def value(plain):
    """Gives a plain Python value its usual type code."""
    if isinstance(plain, tuple):
        return plain
    if isinstance(plain, dict):
        return TType.STRUCT, [(field, value(member)) for field, member in plain.items()]
    if isinstance(plain, list):
        elements = [value(element) for element in plain]
        return TType.LIST, (elements[0][0] if elements else TType.STRUCT, elements)
    codes = {bool: TType.BOOL, int: TType.I32, float: TType.DOUBLE, str: TType.STRING, bytes: TType.STRING}
    return codes[type(plain)], plain


def i64(number):
    return TType.I64, number


def mapping(entries):
    return TType.MAP, [(value(key), value(entry)) for key, entry in entries.items()]


NO_TEXTS = TType.LIST, (TType.STRING, [])
TREE = {
    1: [{17: "HALF", 18: {36: {42: 0.5}}}],
    2: [{14: "twice", 15: ["n"], 16: [{24: {35: {37: "*", 38: {36: {40: "n"}}, 39: {36: {41: 2}}}}}]}],
    3: [{5: "building", 7: [], 8: [{14: "OnMove", 15: NO_TEXTS, 16: [{20: {36: {41: 1}}}]}]}],
    4: [{9: "mill", 10: "building", 11: [{17: "needs", 18: {36: {44: {45: [{46: "a", 47: {36: {43: "wheat"}}}]}}}}],
         12: [], 13: []}],
}
BATCH = {
    5: [{1: "OnCollect", 2: 1700000000, 3: mapping({"product": "نان", "cct": 'a "b"\n\\'}), 4: i64(2**40)}],
    6: {940: 12, 941: -3},
}
MILL = {100: -1, 101: 7, 102: 0, 103: 50, 104: 51, 105: i64(-2**63), 150: 0}
LOAD = {
    10: i64(2**33), 11: "مریم", 12: "secret", 13: 500, 14: 20, 15: 7, 17: 0, 18: 3, 19: "finished", 20: 0, 21: True,
    22: "", 23: "CODE", 24: 0, 25: i64(9), 34: False, 41: [], 42: [], 43: [], 44: [], 45: [],
    46: [{200: MILL, 201: [{300: i64(4), 301: 2, 302: 1, 303: 2**31 - 1}], 202: []}],
    47: [], 50: mapping({9: 1, 2: 30}), 60: 1700000000, 61: TREE, 69: {1: mapping({"k": "v"}), 2: True, 3: 1},
    70: False, 150: NO_TEXTS, 160: 0, 161: 0, 162: 0, 180: b"\x00\xff\x80\x01",
}
SAMPLES = {"tree": TREE, "batch": BATCH, "load": LOAD}


def write(protocol, code, contents):
    if code == TType.STRUCT:
        protocol.writeStructBegin("")
        for field, member in contents:
            protocol.writeFieldBegin("", member[0], field)
            write(protocol, *member)
            protocol.writeFieldEnd()
        protocol.writeFieldStop()
        protocol.writeStructEnd()
    elif code == TType.LIST:
        protocol.writeListBegin(contents[0], len(contents[1]))
        for element in contents[1]:
            write(protocol, *element)
        protocol.writeListEnd()
    elif code == TType.MAP:
        protocol.writeMapBegin(contents[0][0][0], contents[0][1][0], len(contents))
        for key, entry in contents:
            write(protocol, *key)
            write(protocol, *entry)
        protocol.writeMapEnd()
    else:
        getattr(protocol, "writeBinary" if isinstance(contents, bytes) else "write" + SCALARS[code])(contents)


def read(protocol, code):
    if code == TType.STRUCT:
        contents = []
        protocol.readStructBegin()
        while (header := protocol.readFieldBegin())[1] != TType.STOP:
            _, kind, field = header
            contents.append((field, (kind, protocol.readBinary()) if field == BINARY_FIELD else read(protocol, kind)))
            protocol.readFieldEnd()
        protocol.readStructEnd()
    elif code == TType.LIST:
        kind, count = protocol.readListBegin()
        contents = kind, [read(protocol, kind) for _ in range(count)]
        protocol.readListEnd()
    elif code == TType.MAP:
        key, kind, count = protocol.readMapBegin()
        contents = [(read(protocol, key), read(protocol, kind)) for _ in range(count)]
        protocol.readMapEnd()
    else:
        contents = getattr(protocol, "read" + SCALARS[code])()
    return code, contents


def main(action, name, encoding, path):
    sample = value(SAMPLES[name])
    protocol = {"compact": TCompactProtocol, "json": TJSONProtocol}[encoding]
    if action == "write":
        buffer = TMemoryBuffer()
        write(protocol(buffer), *sample)
        with open(path, "wb") as file:
            file.write(buffer.getvalue())
        return
    with open(path, "rb") as file:
        found = read(protocol(TMemoryBuffer(file.read())), TType.STRUCT)
    if found != sample:
        sys.exit(f"expected {sample}\nfound    {found}")


if __name__ == "__main__":
    main(*sys.argv[1:])
