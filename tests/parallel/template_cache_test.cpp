#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "io/format.h"

namespace dv {
namespace {

// The thread that reads typed input during a search reads each line with a statement of its own
// while the processors print: the templates met for the first time on both sides go into the
// one cache of parsed templates.
TEST(TemplateCache, StatementsOnTwoThreadsParseTheirTemplatesSafely) {
    const auto read_all = [](const std::string& prefix) {
        for (int k = 1; k <= 200; ++k) {
            // A new template each time: the cache grows on both threads at once.
            const std::string tmpl = "(" + prefix + std::to_string(k) + "x,i3)";
            const std::string record = std::string(static_cast<std::size_t>(k), ' ') + "  7";
            word v = 0;
            EXPECT_EQ(fread_buf(record.data(), record.size(), runtime_template(tmpl), {v}), iostat::ok);
            EXPECT_EQ(v, 7);
        }
    };
    std::thread other(read_all, "");
    read_all("0");
    other.join();
}

}  // namespace
}  // namespace dv
