/*
 * Checks how directories named dornvimbo_ plus a number are made, filled, swept and removed, using
 * real files under a fresh temp_dir in each test. A typical test plants entries with a chosen
 * write time, calls one routine and looks at what is left on disk. The handle inside a
 * scratch_place is what marks a directory as in use, so a test that needs one kept holds the place
 * in a variable. Where just the path is taken, the place ends with the statement while the
 * directory stays.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include "protocol/scratch.h"
#include "tests/protocol/uci_fixture.h"

namespace dv::test {
namespace {

namespace fs = std::filesystem;

// The stream is a temporary, so the file is closed, with its byte written, when the statement
// ends.
void touch(const fs::path& file) { std::ofstream(file) << "x"; }

// Sets a directory's last write to `offset` from now.
void age(const fs::path& dir, std::chrono::seconds offset) {
    auto when = fs::file_time_type::clock::now() + offset;
    fs::last_write_time(dir, when);
}

// The name may hold a subpath such as "good/dornvimbo_1", but its parent must exist, since
// create_directory makes one level.
fs::path scratch(const temp_dir& tmp, const char* name, std::chrono::seconds offset) {
    fs::path dir = tmp.path() / name;
    fs::create_directory(dir);
    touch(dir / "book");
    // Comes last because creating a file inside sets the directory's write time to now and would
    // undo the offset.
    age(dir, offset);
    return dir;
}

constexpr std::chrono::seconds day{24 * 3600};

// Reports success without writing anything, so the prepared directory stays empty.
const scratch_filler takes_anything = [](const fs::path&) { return true; };

TEST(Scratch, DirectoriesThatNoEngineHoldsAreRemovedWhateverTheirAge) {
    temp_dir tmp;
    fs::path old = scratch(tmp, "dornvimbo_101", -day - std::chrono::seconds(60));
    fs::path young = scratch(tmp, "dornvimbo_102", std::chrono::seconds(0));
    fs::path future = scratch(tmp, "dornvimbo_103", std::chrono::seconds(3600));
    // Two days old but without the prefix: the name is what spares it, not its age.
    fs::path other = scratch(tmp, "otherprog_104", -2 * day);
    remove_stale_scratch_dirs(tmp.path());
    EXPECT_FALSE(fs::exists(old));
    EXPECT_FALSE(fs::exists(young)) << "what an engine killed a moment ago left";
    EXPECT_FALSE(fs::exists(future));
    EXPECT_TRUE(fs::exists(other / "book"));
}

TEST(Scratch, ALiveEnginesDirectoryIsKeptHoweverOld) {
    temp_dir tmp;
    // Held in a variable so that the handle stays open across the first sweep.
    scratch_place live = make_scratch_dir(tmp.path(), 4141);
    ASSERT_FALSE(live.dir.empty());
    touch(live.dir / "book");
    age(live.dir, -30 * day);
    remove_stale_scratch_dirs(tmp.path());
    EXPECT_TRUE(fs::exists(live.dir / "book"));

    // Neither the name, the number 4141 nor the age changes between the two sweeps; the handle is
    // the only difference.
    live.handle.reset();  // as when its engine ends, however it ends
    remove_stale_scratch_dirs(tmp.path());
    EXPECT_FALSE(fs::exists(live.dir));
}

TEST(Scratch, DotFilesAndSubdirectoriesKeepTheirDirectory) {
    temp_dir tmp;
    fs::path dotted = tmp.path() / "dornvimbo_201";
    fs::create_directory(dotted);
    touch(dotted / "bookw");
    // The sweep deletes bookw but not this file, and a directory that is not empty cannot be
    // removed.
    touch(dotted / ".keep");
    fs::path nested = tmp.path() / "dornvimbo_202";
    fs::create_directories(nested / "sub");
    touch(nested / "sub" / "inner");
    age(dotted, -2 * day);
    age(nested, -2 * day);
    remove_stale_scratch_dirs(tmp.path());
    EXPECT_TRUE(fs::exists(dotted / ".keep"));
    EXPECT_FALSE(fs::exists(dotted / "bookw"));
    EXPECT_TRUE(fs::exists(nested / "sub" / "inner")) << "subdirectories are not entered";
}

TEST(Scratch, LinksAndPlainFilesAreLeftAlone) {
    temp_dir tmp;
    // Old and holding a file, so a sweep that went through the link would show as a missing book.
    fs::path target = scratch(tmp, "precious", -2 * day);
    fs::create_directory_symlink(target, tmp.path() / "dornvimbo_301");
    fs::path file = tmp.path() / "dornvimbo_302";
    touch(file);
    fs::last_write_time(file, fs::file_time_type::clock::now() - 2 * day);
    remove_stale_scratch_dirs(tmp.path());
    EXPECT_TRUE(fs::is_symlink(tmp.path() / "dornvimbo_301"));
    EXPECT_TRUE(fs::exists(target / "book"));
    EXPECT_TRUE(fs::is_regular_file(file));
}

TEST(Scratch, CreatedPrivateWithAFreshNameWhenTaken) {
    temp_dir tmp;
    scratch_place place = make_scratch_dir(tmp.path(), 4242);
    const fs::path& dir = place.dir;
    EXPECT_EQ(dir, tmp.path() / "dornvimbo_4242");
    struct stat st {};
    ASSERT_EQ(stat(dir.c_str(), &st), 0);
    // The mask drops the file type bits of st_mode, leaving the permissions: everything for the
    // owner, nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    fs::path again = make_scratch_dir(tmp.path(), 4242).dir;
    EXPECT_NE(again, dir);
    EXPECT_TRUE(again.filename().string().starts_with("dornvimbo_4242_"));
    EXPECT_TRUE(fs::is_directory(again));

    // The link takes the name dornvimbo_4343 and leads to a real directory, yet it must count as
    // taken and not be used as the scratch directory.
    fs::create_directory_symlink(tmp.path(), tmp.path() / "dornvimbo_4343");
    fs::path beside_link = make_scratch_dir(tmp.path(), 4343).dir;
    EXPECT_TRUE(beside_link.filename().string().starts_with("dornvimbo_4343_"));
}

TEST(Scratch, PreparedInTheFirstAbsoluteTemporaryDirectoryThatTakesIt) {
    temp_dir tmp;
    touch(tmp.path() / "plainfile");
    fs::create_directory(tmp.path() / "good");
    fs::create_directory(tmp.path() / "relative");
    // Lies inside the candidate that will be chosen, to show that preparing also sweeps there.
    fs::path stale = scratch(tmp, "good/dornvimbo_1", -2 * day);
    // The current directory is tmp: "relative" would be found now, but not after the layer's chdir.
    const std::vector<fs::path> candidates{"relative", tmp.path() / "missing", tmp.path() / "plainfile",
                                           tmp.path() / "good"};
    fs::path dir = prepare_scratch_dir(candidates, 55, takes_anything).dir;
    EXPECT_EQ(dir, tmp.path() / "good" / "dornvimbo_55");
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::is_empty(tmp.path() / "relative"));

    // With no usable candidate the result is an empty path.
    EXPECT_EQ(
        prepare_scratch_dir({"relative", tmp.path() / "missing", tmp.path() / "plainfile"}, 56, takes_anything).dir,
        fs::path());
    EXPECT_TRUE(fs::is_empty(tmp.path() / "relative"));
}

// A filesystem too full for the book: what was written is removed with the directory, and the
// next temporary directory is tried.
TEST(Scratch, ADirectoryThatCannotTakeTheBookGivesWayToTheNextOne) {
    temp_dir tmp;
    const fs::path full = tmp.path() / "full", roomy = tmp.path() / "roomy";
    fs::create_directory(full);
    fs::create_directory(roomy);
    std::vector<fs::path> tried;
    const scratch_filler book_fits_in_roomy = [&](const fs::path& dir) {
        tried.push_back(dir);
        // Written before the refusal, so a rejected directory is not empty when it has to be
        // removed. For full/dornvimbo_66 the parent is full, which gives false; for
        // roomy/dornvimbo_66 it is roomy, which gives true.
        touch(dir / "book");
        return dir.parent_path() == roomy;
    };
    scratch_place place = prepare_scratch_dir({full, roomy}, 66, book_fits_in_roomy);
    EXPECT_EQ(place.dir, roomy / "dornvimbo_66");
    EXPECT_EQ(tried, (std::vector<fs::path>{full / "dornvimbo_66", roomy / "dornvimbo_66"}));
    EXPECT_TRUE(fs::is_empty(full));
    EXPECT_TRUE(fs::exists(roomy / "dornvimbo_66" / "book"));

    EXPECT_EQ(prepare_scratch_dir({full}, 67, book_fits_in_roomy).dir, fs::path());
    EXPECT_TRUE(fs::is_empty(full));
}

TEST(Scratch, RemovalDeletesFilesAndTheDirectory) {
    temp_dir tmp;
    fs::path dir = make_scratch_dir(tmp.path(), 77).dir;
    touch(dir / "book");
    touch(dir / "adv");
    // Removal has to cope with being called from inside the directory; the last check shows that
    // it leaves the process in "/".
    fs::current_path(dir);
    remove_scratch_directory(dir);
    EXPECT_FALSE(fs::exists(dir));
    EXPECT_EQ(fs::current_path(), fs::path("/"));
}

TEST(Scratch, RemovalNeverFollowsALink) {
    temp_dir tmp;
    fs::path target = scratch(tmp, "precious", std::chrono::seconds(0));
    // The name has the right prefix, so it is being a link that makes removal leave both it and
    // its target alone.
    fs::path link = tmp.path() / "dornvimbo_88";
    fs::create_directory_symlink(target, link);
    remove_scratch_directory(link);
    EXPECT_TRUE(fs::exists(target / "book"));
    EXPECT_TRUE(fs::is_symlink(link));
}

}  // namespace
}  // namespace dv::test
