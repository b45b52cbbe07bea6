/*
 * Renders a record as one line of text or as a JSON object by walking its schema's fields in
 * declaration order and letting each field's codec format the member.
 */
#include "net/thrift/codec/Printer.h"

namespace marnavo::wire {

std::string PrintRecord(const WireRecord& record) {
    const RecordSchema& schema = record.Schema();
    std::string text = std::string(schema.name) + "(";
    // Log readers know this form, comma before the first required field included.
    bool separate = schema.fields.front().required;

    for (const Field& field : schema.fields) {
        const bool isSet = field.IsSetIn(record);
        if (!isSet && !field.required)
            continue;
        // The first printed field gets a comma only if the schema's first field is required, as in
        // Name(, A: 1, B: 2).
        if (std::exchange(separate, true))
            text += ", ";
        text += field.property + ": ";
        // The record codec dereferences its pointer, so an absent required record must be caught
        // here.
        if (!isSet && field.codec->type == Type::record)
            text += schema.dialect.absentRecordText;
        else
            text += field.codec->print(field.In(record));
    }
    return text + ")";
}

Json RecordToJson(const WireRecord& record) {
    Json object = Json::object();
    for (const Field& field : record.Schema().fields)
        if (field.codec->toJson && field.IsSetIn(record))
            object[field.property] = field.codec->toJson(field.In(record));
    return object;
}

} // namespace marnavo::wire
