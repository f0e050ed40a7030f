// Every text nalo writes of its own can be written in every output
// encoding: a character one of them lacks would stop the output halfway
// (exit 2) on every console of that code page.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/output.h"
#include "platform/output_encoding.h"
#include "words/words.h"

namespace twnalo::cli {
namespace {

struct Text {
    std::string what;
    std::string text;
};

// Each text of the catalogue that nalo writes: its messages in both
// languages, its usage errors, the pieces of its help and the help whole,
// with this system's words put in.
std::vector<Text> own_texts()
{
    const std::array<std::string_view, 6> marks = {"@0@", "@1@", "@2@", "@3@", "@4@", "@5@"};
    std::vector<Text> texts;
    for (int id = 0; id < static_cast<int>(MessageId::kCount); ++id) {
        for (const UiLanguage language : {UiLanguage::kEnglish, UiLanguage::kJapanese}) {
            texts.push_back({"message " + std::to_string(id) + (language == UiLanguage::kEnglish ? " en" : " ja"),
                             MessageText(static_cast<MessageId>(id), language, marks)});
        }
    }
    for (int id = 0; id < static_cast<int>(en::UsageId::kCount); ++id) {
        texts.push_back({"usage error " + std::to_string(id),
                         UsageErrorLine(en::UsageText(static_cast<en::UsageId>(id), {"@0@", "@1@", "@2@"}))});
    }
    for (int id = 0; id < static_cast<int>(en::HelpId::kCount); ++id) {
        texts.push_back({"help piece " + std::to_string(id), std::string(en::HelpWords(static_cast<en::HelpId>(id)))});
    }
    texts.push_back({"the help", HelpText()});
    texts.push_back({"the version", std::string(kApplicationTitle) + "\n"});
    return texts;
}

TEST(OwnTexts, EveryOneIsWritableInEveryOutputEncoding)
{
    struct Encoding {
        const char* what;
        OutputEncoding encoding;
    };
    const Encoding encodings[] = {
        {"utf-8", OutputEncoding::kUtf8},
        {"utf-8-bom", OutputEncoding::kUtf8WithBom},
        {"cp932", OutputEncoding::kCp932},
    };
    for (const Encoding& e : encodings) {
        SCOPED_TRACE(e.what);
        // The help's words that follow the encoding (a range's dash) as a run in it writes them.
        ChooseOutputEncoding(e.encoding);
        for (const Text& t : own_texts()) {
            SCOPED_TRACE(t.what);
            OutputEncoder encoder(e.encoding);
            std::string out;
            EXPECT_TRUE(encoder.Add(t.text, out) && encoder.End(out)) << encoder.FailedLine();
            EXPECT_FALSE(out.empty());
        }
    }
    ChooseOutputEncoding(OutputEncoding::kUtf8);
}

}  // namespace
}  // namespace twnalo::cli
