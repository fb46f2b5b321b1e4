// A size change in the middle of a task lays the task out exactly as a task started at the new
// size: the same dump of the picture area and the bar (bounds, fonts, captions of the photo, the
// caption, the rows, the verdict, the bar's buttons, icons and status lines), for each level
// kind, before and after judging.
#include "platform/backend/ControlDump.h"
#include "tests/training/TrainingFixture.h"

using namespace trainingtest;

namespace {

struct ResizeCase {
    const char* name;
    int level;             // 0-based
    bool association;
    bool judged;           // resized while the verdict shows, not while waiting for the answer
};

class Resize : public TrainingTest, public ::testing::WithParamInterface<ResizeCase> {
protected:
    // The form's dump once the first task waits for the answer (or shows its verdict), on a
    // screen of `first` size that is then resized to 1280 x 800 (or is that size throughout).
    std::string Layout(bool resizedMidTask)
    {
        const ResizeCase& c = GetParam();
        clock_.Set(start_);
        screen.SetSize(resizedMidTask ? 1024 : 1280, resizedMidTask ? 768 : 800);
        MakeForm();
        QuietSupervisedNaming().level = c.level;
        Settings().association = c.association;
        Settings().visualFeedback = true;
        std::string dump;
        std::deque<Step> script = {TickUntil([this] { return State() == TaskState::Answering; })};
        if (c.judged) {
            script.push_back(Key('N'));
            script.push_back(TickUntil([this] { return form->LDobrzeZle->Visible(); }, 5));
            script.push_back(Check([this] { EXPECT_TRUE(form->LDobrzeZle->Visible); }));
        }
        if (resizedMidTask)
            script.push_back([this] { backend.PushResize(1280, 800); });
        // What the task shows: the picture area and the bar.
        script.push_back(Check([&] { dump = DumpControl(*form->PCenter) + DumpControl(*form->controlBar); }));
        script.push_back(Key(vk::Escape));
        script.push_back(Key(vk::Escape));
        Run(script);
        delete form;
        form = nullptr;
        return dump;
    }
    double start_ = 0;
};

TEST_P(Resize, LaysTheTaskOutAsOneStartedAtTheNewSize)
{
    WriteArchive(DefaultBlocks());
    start_ = clock_.Now();
    std::string started = Layout(false);
    std::string resized = Layout(true);
    ASSERT_FALSE(started.empty());
    EXPECT_EQ(resized, started);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Resize,
                         ::testing::Values(ResizeCase{"naming_with_association_row", 0, true, false},
                                           ResizeCase{"naming_judged", 0, true, true},
                                           ResizeCase{"describing_word", 11, false, false},
                                           ResizeCase{"association_word_after", 14, true, false},
                                           ResizeCase{"declension_row", 17, true, false},
                                           ResizeCase{"declension_judged", 17, true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
