#pragma once
// The row format that --format names: the choice of formats/row_format.h
// made from nalo's options.

#include <memory>

#include "cli/options.h"
#include "formats/row_format.h"

namespace twnalo::cli {

// html and svg are the calendar's alone, which the options refuse with rows
// before a format is made: they give text, as an unknown would.
constexpr RowFormatType RowFormatTypeOf(Format format)
{
    switch (format) {
    case Format::kCsv: return RowFormatType::kCsv;
    case Format::kJson: return RowFormatType::kJson;
    case Format::kIcs: return RowFormatType::kIcs;
    case Format::kText:
    case Format::kHtml:
    case Format::kSvg: break;
    }
    return RowFormatType::kText;
}

template <class Base, class... Classes>
std::unique_ptr<Base> MakeFormat(Format format)
{
    return twnalo::MakeFormat<Base, Classes...>(RowFormatTypeOf(format));
}

inline std::unique_ptr<RowFormat> MakeRowFormat(Format format, RowsOf rows = RowsOf::kListing)
{
    return twnalo::MakeRowFormat(RowFormatTypeOf(format), rows);
}

}  // namespace twnalo::cli
