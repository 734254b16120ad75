/*
 * Errors reads the schema, parses the document in memory and validates one against the other.
 * While the validation runs, libxml2 passes its messages to Collect, which adds them to the string
 * ErrorText holds. That string is shared by the whole process and cleared at the start of Errors,
 * so calls must not overlap between threads.
 */
#pragma once
// A file against a published XML schema, with libxml2 (what xmllint
// --schema does): empty when valid, else libxml2's words.

#include <QByteArray>
#include <QString>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <cstdarg>
#include <cstdio>

namespace XmlSchemaCheck {

inline QString& ErrorText() {
    static QString errors;
    return errors;
}

// Has the printf-like shape of libxml2's error callbacks; a message over 1023 bytes is cut at the
// buffer's end.
inline void Collect(void*, const char* aFormat, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, aFormat);
    std::vsnprintf(buffer, sizeof(buffer), aFormat, args);
    va_end(args);
    ErrorText() += QString::fromUtf8(buffer);
}

inline QString Errors(const char* aSchemaFile, const QByteArray& aXml) {
    QString& errors = ErrorText();
    errors.clear();
    xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(aSchemaFile);
    xmlSchemaPtr schema = parser ? xmlSchemaParse(parser) : nullptr;
    if (!schema) {
        if (parser) xmlSchemaFreeParserCtxt(parser);
        return QStringLiteral("the schema %1 could not be read").arg(QString::fromUtf8(aSchemaFile));
    }
    xmlDocPtr doc = xmlReadMemory(aXml.constData(), int(aXml.size()), "file.xml", nullptr, XML_PARSE_NONET);
    // Stays -1 when the document does not parse, so that case ends as an error too.
    int result = -1;
    if (doc) {
        xmlSchemaValidCtxtPtr valid = xmlSchemaNewValidCtxt(schema);
        xmlSchemaSetValidErrors(valid, &Collect, &Collect, nullptr);
        result = xmlSchemaValidateDoc(valid, doc);
        xmlSchemaFreeValidCtxt(valid);
        xmlFreeDoc(doc);
    } else {
        errors = QStringLiteral("not well-formed XML");
    }
    xmlSchemaFree(schema);
    xmlSchemaFreeParserCtxt(parser);
    return result == 0 ? QString() : (errors.isEmpty() ? QStringLiteral("invalid") : errors);
}

}  // namespace XmlSchemaCheck
