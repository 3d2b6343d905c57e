// The lock line parser on the texts reading a lock can give.
#include <gtest/gtest.h>

#include "app/LockLine.h"

// Every case starts the outputs at "x", "y" and "z", so a failed parse is seen to leave them
// untouched. A trailing newline is dropped and fields past the third are ignored. With only one
// tab, the time takes the file field's value ("Plan.ai").
TEST(LockLine, ParsesTheTextReadingGivesBack)
{
    struct Case {
        const char* name;
        std::string text;
        bool ok;
        std::string owner, file, when;
    };
    Case cases[] = {
        {"as read", "jdoe\tPlan.ai\t3:07 pm, Tue Mar 5, 2024\n", true, "jdoe", "Plan.ai", "3:07 pm, Tue Mar 5, 2024"},
        {"one tab", "jdoe\tPlan.ai\n", true, "jdoe", "Plan.ai", "Plan.ai"},
        {"extra field", "jdoe\tPlan.ai\tnow\textra\n", true, "jdoe", "Plan.ai", "now"},
        {"empty owner", "\tPlan.ai\tnow\n", true, "", "Plan.ai", "now"},
        {"only a tab", "\t", true, "", "", ""},
        {"empty", "", false, "x", "y", "z"},
        {"no tab", "jdoe Plan.ai\n", false, "x", "y", "z"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        std::string owner = "x", file = "y", when = "z";
        EXPECT_EQ(c.ok, vesk::LockLine::parse(c.text, owner, file, when));
        EXPECT_EQ(c.owner, owner);
        EXPECT_EQ(c.file, file);
        EXPECT_EQ(c.when, when);
    }
}

TEST(LockLine, WritesOneLineThatReadsBack)
{
    // format joins the three fields with tabs and adds no newline. Parsing that text with a
    // newline appended gives back the same three fields.
    std::string line = vesk::LockLine::format("jdoe", "Plan.ai", "3:07 pm, Tue Mar 5, 2024");
    EXPECT_EQ("jdoe\tPlan.ai\t3:07 pm, Tue Mar 5, 2024", line);
    std::string owner, file, when;
    ASSERT_TRUE(vesk::LockLine::parse(line + "\n", owner, file, when));
    EXPECT_EQ("jdoe", owner);
    EXPECT_EQ("Plan.ai", file);
    EXPECT_EQ("3:07 pm, Tue Mar 5, 2024", when);
}
