#pragma once

// Escaping of text written into an XML document: the return files and the data documents, the
// header of the older channels' messages and the HTML page of the note pane all use this one
// function.

#include <string>
#include <string_view>

// Whether the double quote is escaped too: needed in an attribute value between double quotes,
// not in an element's text (the document writer keeps it there).
enum class XmlQuote { Keep, Escape };

// text with &, < and > escaped, and " as asked. C0 control characters other than TAB, LF and CR
// are dropped: no XML document may hold them. Every other byte (Latin-1 and UTF-8 alike) is kept
// as it is.
std::string EscapeXml(std::string_view text, XmlQuote quote);
