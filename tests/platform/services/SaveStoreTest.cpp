/*
 * Checks that a key-value store of JSON files survives damaged data, interrupted saves and bad
 * keys. Save goes through a temporary file beside the record, so a failure leaves the earlier
 * record readable. Load gives an empty optional when nothing usable is there, and moves an
 * unreadable record aside under a new name so that it isn't lost. Most tests arrange files by hand
 * in the fixture's folder, call the store, then look at both the result and what is left on disk.
 */
#include "ServicesTest.h"

#include "services/SaveStore.h"

#include <functional>
#include <optional>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using services::SaveStore;

// Shaped like a game record: missing fields keep their defaults, a wrong type is refused.
struct Record {
    int CurrentLevel = 1;
    int CurrencyAmount = 0;
    bool IsHapticActive = true;
    std::vector<int> Islands;
};

void from_json(const json& j, Record& r) {
    // Passing the current member as the fallback makes the initialisers in Record the single
    // source of defaults. A field of the wrong type makes value() throw, as does a document that
    // is not an object, and the store has to turn that into an unreadable record.
    r.CurrentLevel = j.value("CurrentLevel", r.CurrentLevel);
    r.CurrencyAmount = j.value("CurrencyAmount", r.CurrencyAmount);
    r.IsHapticActive = j.value("IsHapticActive", r.IsHapticActive);
    r.Islands = j.value("Islands", r.Islands);
}

void to_json(json& j, const Record& r) {
    j = json{{"CurrentLevel", r.CurrentLevel}, {"CurrencyAmount", r.CurrencyAmount},
             {"IsHapticActive", r.IsHapticActive}, {"Islands", r.Islands}};
}

// A record whose serialisation fails part way.
struct Unwritable {};

// Throwing a JSON library exception lets a test reach the failure path of Save without damaging
// any file.
void to_json(json&, const Unwritable&) { throw json::other_error::create(501, "cannot serialise", nullptr); }

class SaveStoreTest : public ServicesTest {
protected:
    [[nodiscard]] std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> found;
        // Iterating a missing folder would throw, and one of the stored states removes the folder
        // altogether.
        if (!fs::exists(folder)) return found;
        for (const auto& entry : fs::directory_iterator(folder)) {
            // Matches only the marker inside the name, so the tests do not depend on what follows
            // it. The order of the results is unspecified.
            if (entry.path().filename().string().find(".unreadable-") != std::string::npos) found.push_back(entry.path());
        }
        return found;
    }
};

// One row of the load table: how to prepare the folder, and what the store must then report. The
// arrange step runs on an empty folder.
struct StoredState {
    const char* name;
    std::function<void(const fs::path& folder)> arrange;
    std::optional<int> level;  // CurrentLevel of the loaded record, none when absent
    bool exists;               // what Exists() reports before the load
    bool movedAside;           // the unreadable record was moved aside
    bool error;                // an error was logged
};

// The store adds ".json" to the key, so this record lives in PlayerData.json, the name the tests
// write by hand.
const char* const kKey = "PlayerData";

std::vector<StoredState> StoredStates() {
    const auto file = [](const fs::path& f) { return f / "PlayerData.json"; };
    const auto temporary = [](const fs::path& f) { return f / "PlayerData.json.tmp"; };
    const auto write = [](const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    };
    // Several rows mark a boundary. "no key" expects Exists() to be true because another record is
    // present, although this key loads nothing. A lone temporary file does not count as a save.
    // Text that does not parse, parses to a non-object or holds a wrong field type is moved aside,
    // while a folder in the record's place is only reported as an error. The binary row passes its
    // length, 4, because the text contains a zero byte.
    return {
        {"no folder", [](const fs::path& f) { fs::remove_all(f); }, std::nullopt, false, false, false},
        {"empty folder", [](const fs::path&) {}, std::nullopt, false, false, false},
        {"no key", [=](const fs::path& f) { write(f / "Other.json", "{}"); }, std::nullopt, true, false, false},
        {"whole record", [=](const fs::path& f) { write(file(f), R"({"CurrentLevel":7,"CurrencyAmount":5,"IsHapticActive":false,"Islands":[1]})"); }, 7, true, false, false},
        {"fields missing", [=](const fs::path& f) { write(file(f), R"({"CurrentLevel":7})"); }, 7, true, false, false},
        {"unknown fields", [=](const fs::path& f) { write(file(f), R"({"CurrentLevel":9,"Later":true})"); }, 9, true, false, false},
        {"corrupt JSON", [=](const fs::path& f) { write(file(f), R"({"CurrentLevel":7,)"); }, std::nullopt, true, true, true},
        {"empty file", [=](const fs::path& f) { write(file(f), ""); }, std::nullopt, true, true, true},
        {"not an object", [=](const fs::path& f) { write(file(f), "[1,2,3]"); }, std::nullopt, true, true, true},
        {"wrong field type", [=](const fs::path& f) { write(file(f), R"({"CurrentLevel":"seven"})"); }, std::nullopt, true, true, true},
        {"binary junk", [=](const fs::path& f) { write(file(f), std::string("\xff\xfe\0\x01", 4)); }, std::nullopt, true, true, true},
        {"crash in the first save", [=](const fs::path& f) { write(temporary(f), R"({"CurrentLev)"); }, std::nullopt, false, false, false},
        {"crash in a later save", [=](const fs::path& f) {
             // The whole record says 4 and the half-written temporary says 5, so loading 4 proves
             // that the temporary file is not read as a record.
             write(file(f), R"({"CurrentLevel":4})");
             write(temporary(f), R"({"CurrentLevel":5,"Curr)");
         }, 4, true, false, false},
        {"record is a folder", [=](const fs::path& f) { fs::create_directories(file(f)); }, std::nullopt, false, false, true},
    };
}

TEST_F(SaveStoreTest, LoadAnswersEveryStoredState) {
    for (const auto& state : StoredStates()) {
        SCOPED_TRACE(state.name);
        // Each row starts from an empty folder and an empty log, since files or errors from the
        // previous row would change the expectations.
        fs::remove_all(folder);
        fs::create_directories(folder);
        engine::Log::ClearCaptured();
        state.arrange(folder);
        // The store is built only after the files are in place, as it would be when the game
        // starts after a crash.
        const SaveStore store(folder);

        // This has to be asked before the load, because loading may move the only record aside.
        EXPECT_EQ(store.Exists(), state.exists);
        const auto record = store.Load<Record>(kKey);

        // The assertion stops the test on a mismatch, so the optional level is read below only
        // when both sides have a value.
        ASSERT_EQ(record.has_value(), state.level.has_value());
        if (record) {
            EXPECT_EQ(record->CurrentLevel, *state.level);
        }
        EXPECT_FALSE(fs::exists(folder / "PlayerData.json.tmp")) << "a leftover temporary file is cleaned";
        EXPECT_EQ(MovedAside().size(), state.movedAside ? 1u : 0u);
        EXPECT_EQ(LoggedError(), state.error);
        if (state.movedAside) {
            EXPECT_FALSE(fs::exists(folder / "PlayerData.json"));
            // The next start finds nothing and plays from the default record.
            EXPECT_FALSE(store.Load<Record>(kKey).has_value());
            // The second load finds no record, so it must not produce another moved-aside file.
            EXPECT_EQ(MovedAside().size(), 1u);
        }
    }
}

TEST_F(SaveStoreTest, MissingFieldsTakeTheirDefaults) {
    Write(folder / "PlayerData.json", R"({"CurrentLevel":7})");
    const auto record = SaveStore(folder).Load<Record>(kKey);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->CurrencyAmount, 0);
    EXPECT_TRUE(record->IsHapticActive);
}

TEST_F(SaveStoreTest, MovedAsideRecordsAreNeverOverwritten) {
    const SaveStore store(folder);
    // Neither text is valid JSON, so each load moves a file aside. Both come from the same key in
    // quick succession, which means the names must differ for both to survive.
    Write(folder / "PlayerData.json", "first {");
    EXPECT_FALSE(store.Load(kKey));
    Write(folder / "PlayerData.json", "second {");
    EXPECT_FALSE(store.Load(kKey));

    const auto aside = MovedAside();
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> texts{Read(aside[0]), Read(aside[1])};
    // Directory order is unspecified, so the texts are sorted before they are compared.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"first {", "second {"}));
}

TEST_F(SaveStoreTest, SaveReplacesTheWholeRecord) {
    // None of these three folders exists yet; the first save has to create the whole path.
    const SaveStore store(folder / "not" / "yet" / "made");
    ASSERT_TRUE(store.Save(kKey, Record{3, 40, false, {1, 2}}));
    ASSERT_TRUE(store.Save(kKey, json{{"CurrentLevel", 8}}));

    const auto record = store.Load(kKey);
    ASSERT_TRUE(record);
    // Saving does not merge: CurrencyAmount and the other fields of the first record must be gone.
    EXPECT_EQ(*record, json({{"CurrentLevel", 8}}));
    EXPECT_TRUE(store.Exists());
}

TEST_F(SaveStoreTest, NestedRecordsRoundTrip) {
    const SaveStore store(folder);
    // Mixes an array of objects, booleans, an explicitly empty array and non-ASCII text, and
    // expects them back unchanged.
    const json island = {{"Islands", json::array({{{"Id", 1}, {"Parts", {true, false}}}, {{"Id", 2}, {"Parts", json::array()}}})},
                         {"Name", "ünïcode"}};
    ASSERT_TRUE(store.Save(kKey, island));
    EXPECT_EQ(store.Load(kKey), island);
}

// A save either completes and leaves the new record, or fails and leaves the old one untouched.
TEST_F(SaveStoreTest, SaveLeavesTheOldOrTheNewRecord) {
    const SaveStore store(folder);
    ASSERT_TRUE(store.Save(kKey, json{{"CurrentLevel", 2}}));
    // Keeps the raw bytes, so that the check after the failed save compares the file itself and
    // not just its parsed value.
    const std::string old = Read(store.PathOf(kKey));

    ASSERT_TRUE(store.Save(kKey, json{{"CurrentLevel", 3}}));
    EXPECT_EQ(store.Load(kKey)->at("CurrentLevel"), 3);
    EXPECT_FALSE(fs::exists(folder / "PlayerData.json.tmp"));

    // Goes back to level 2 so that the file again holds the same bytes as the copy in old.
    ASSERT_TRUE(store.Save(kKey, json{{"CurrentLevel", 2}}));
    // The temporary file cannot be written: the save fails before it touches the record.
    fs::create_directories(folder / "PlayerData.json.tmp" / "blocked");
    // A folder now sits at the temporary file's path, so it cannot be opened for writing. It has a
    // child, so a plain remove of that path would fail as well.
    engine::Log::ClearCaptured();
    EXPECT_FALSE(store.Save(kKey, json{{"CurrentLevel", 4}}));
    EXPECT_TRUE(LoggedError());
    EXPECT_EQ(Read(store.PathOf(kKey)), old);
}

TEST_F(SaveStoreTest, FailedSavesAreLoggedAndReturnFalse) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> arrange;
        json record;
    };
    // The first case makes the folder impossible to create because a file has its name. The second
    // has a usable folder but text that the JSON library refuses to serialise.
    const std::vector<Case> cases = {
        {"folder is a file", [](const fs::path& f) { std::ofstream(f / "store") << "x"; }, json{{"CurrentLevel", 1}}},
        {"text is not UTF-8", [](const fs::path& f) { fs::create_directories(f / "store"); }, json{{"Name", std::string("\xff\xfe")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::ClearCaptured();
        c.arrange(folder);
        const SaveStore store(folder / "store");
        EXPECT_FALSE(store.Save(kKey, c.record));
        EXPECT_TRUE(LoggedError());
        EXPECT_FALSE(fs::exists(folder / "store" / "PlayerData.json.tmp"));
        // Clears the file or folder named "store", as the next case needs to create its own under
        // the same name.
        fs::remove_all(folder / "store");
    }
}

TEST_F(SaveStoreTest, ARecordThatCannotBeSerialisedKeepsTheOldOne) {
    const SaveStore store(folder);
    ASSERT_TRUE(store.Save(kKey, Record{5, 0, true, {}}));
    // The exception from to_json must not escape from Save; it becomes a logged error and a false
    // result, with level 5 still stored.
    EXPECT_FALSE(store.Save(kKey, Unwritable{}));
    EXPECT_TRUE(LoggedError());
    EXPECT_EQ(store.Load<Record>(kKey)->CurrentLevel, 5);
}

TEST_F(SaveStoreTest, KeysCannotLeaveTheFolder) {
    const SaveStore store(folder / "store");
    // Separators of both kinds, "..", even inside a name, the empty key and an embedded zero byte
    // are refused. The last key is built with its length, 3, because a plain literal would end at
    // the zero and become "a".
    const std::vector<std::string> keys = {"../escape", "..", "a/b", "/etc/escape", "a\\b", "", "x..y", std::string("a\0b", 3)};
    for (const auto& key : keys) {
        SCOPED_TRACE(key);
        engine::Log::ClearCaptured();
        EXPECT_FALSE(SaveStore::IsValidKey(key));
        EXPECT_FALSE(store.Save(key, json{{"x", 1}}));
        EXPECT_FALSE(store.Load(key));
        EXPECT_TRUE(LoggedError());
    }
    // This is where "../escape" would have landed. The store's own folder must be absent too, so a
    // refused key leaves nothing on disk.
    EXPECT_FALSE(fs::exists(folder / "escape.json"));
    EXPECT_FALSE(fs::exists(folder / "store"));
    for (const char* key : {"PlayerData", "a.b", "with space"}) EXPECT_TRUE(SaveStore::IsValidKey(key)) << key;
}

TEST_F(SaveStoreTest, DefaultFolderFollowsTheEnvironment) {
    struct Case {
        // Unset, empty and relative values all fall back to .local/share under the home folder;
        // only an absolute path is used as given.
        const char* dataHome;  // nullptr: unset
        const char* home;
        fs::path expected;
    };
    const std::vector<Case> cases = {
        {"/data", "/home/p", "/data/sawdust"},
        {"", "/home/p", "/home/p/.local/share/sawdust"},
        {"relative/data", "/home/p", "/home/p/.local/share/sawdust"},
        {nullptr, "/home/p", "/home/p/.local/share/sawdust"},
    };
    const char* savedData = std::getenv("XDG_DATA_HOME");
    const char* savedHome = std::getenv("HOME");
    // The values are copied because the pointers from getenv may stop being valid once setenv or
    // unsetenv changes the variable.
    const std::optional<std::string> oldData = savedData ? std::optional<std::string>(savedData) : std::nullopt;
    const std::optional<std::string> oldHome = savedHome ? std::optional<std::string>(savedHome) : std::nullopt;
    for (const auto& c : cases) {
        if (c.dataHome) setenv("XDG_DATA_HOME", c.dataHome, 1); else unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        // A non-fatal check lets the loop finish and reach the lines that restore the environment
        // for later tests in this process.
        EXPECT_EQ(SaveStore::DefaultFolder(), c.expected) << (c.dataHome ? c.dataHome : "(unset)");
    }
    if (oldData) setenv("XDG_DATA_HOME", oldData->c_str(), 1); else unsetenv("XDG_DATA_HOME");
    if (oldHome) setenv("HOME", oldHome->c_str(), 1); else unsetenv("HOME");
}

} // namespace
