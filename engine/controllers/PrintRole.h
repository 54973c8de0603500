#pragma once

// What a printed text is to the layout of the pages: the page model keeps a heading with what
// follows it and repeats the heading of a section or a table that goes on over a page.
enum class PrintRole {
    // A value or anything else the layout does not look at.
    Content,
    // A fixed text; a row of these directly above a table's rows is the table's column heading.
    Label,
    // The heading of a section ("rubriek").
    SectionHeading,
};
