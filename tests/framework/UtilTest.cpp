/*
 * Covers the small utilities: replacing one component of a vector, reading CSV text into typed
 * values, and saving typed records to disk. The CSV and save tests write real files into a
 * temporary folder of their own and read them back through the code under test. Reads that can
 * fail give an empty result, which the tests check before they use the value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "framework/util/CsvReader.h"
#include "framework/util/SaveSystem.h"
#include "framework/util/VectorExtensions.h"

using framework::CsvReader;

namespace {

std::filesystem::path TempFolder()
{
    // The process id keeps test runs that overlap from using the same files.
    auto folder = std::filesystem::temp_directory_path() / ("sawdust_framework_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

std::filesystem::path WriteFile(const std::string& name, const std::string& text)
{
    const auto path = TempFolder() / name;
    // Binary mode keeps the \r\n and \n line ends just as the test wrote them. The unnamed stream
    // closes at the end of the statement, so the text is on disk before the path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

struct Progress {
    int level = 0;
    std::string name;
};
// The JSON library finds these functions through the namespace of their argument, so they have to
// stay beside the structs.
void to_json(nlohmann::json& j, const Progress& p) { j = {{"level", p.level}, {"name", p.name}}; }
void from_json(const nlohmann::json& j, Progress& p)
{
    j.at("level").get_to(p.level);
    j.at("name").get_to(p.name);
}
// Its only field also exists in Progress, so a saved Progress could be read as this type field by
// field. Only a check of the stored type can refuse it.
struct Other {
    int level = 0;
};
void from_json(const nlohmann::json& j, Other& o) { j.at("level").get_to(o.level); }

} // namespace

TEST(VectorExtensions, ReplaceOneComponentOfACopy)
{
    const engine::Vector3 v(1, 2, 3);
    EXPECT_EQ(framework::VectorExtensions::WithX(v, 5), engine::Vector3(5, 2, 3));
    EXPECT_EQ(framework::VectorExtensions::WithY(v, 5), engine::Vector3(1, 5, 3));
    EXPECT_EQ(framework::VectorExtensions::WithZ(v, 5), engine::Vector3(1, 2, 5));
    EXPECT_EQ(framework::VectorExtensions::WithX(engine::Vector2(1, 2), 5), engine::Vector2(5, 2));
    EXPECT_EQ(v, engine::Vector3(1, 2, 3));
}

TEST(CsvReader, ReadsRecordsByColumn)
{
    // Four lines follow the header but three records come out: the line that starts with an empty
    // field is skipped. The text also mixes line ends, holds a comma inside quotes and has
    // backslashes that must stay.
    const auto records = CsvReader::ReadCSV(WriteFile("a.csv", "\"name\",value,path\r\na,\"b,c\",C:\\dir\\file\n,skipped,x\nn,12,1.5\r\"q\\\"t\",x\n"));
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 3u);
    EXPECT_EQ((*records)[0].at("name"), CsvReader::Value(std::string("a")));
    EXPECT_EQ((*records)[0].at("value"), CsvReader::Value(std::string("b,c")));
    EXPECT_EQ((*records)[0].at("path"), CsvReader::Value(std::string("C:\\dir\\file")));
    // The text 12 becomes an int and 1.5 a float; the column has no type of its own, as the same
    // column holds a string in the first record.
    EXPECT_EQ((*records)[1].at("value"), CsvReader::Value(12));
    EXPECT_EQ((*records)[1].at("path"), CsvReader::Value(1.5f));
    EXPECT_EQ((*records)[2].at("name"), CsvReader::Value(std::string("q\"t")));
    EXPECT_EQ((*records)[2].count("path"), 0u) << "a short line fills only its own columns";
}

TEST(CsvReader, FieldRules)
{
    struct Case {
        std::string field;
        CsvReader::Value value;
    };
    // Clean strips the quotes before Parse looks for a number, so a quoted 7 is still the int 7. A
    // double backslash becomes one, while a backslash followed by n stays as two characters. "1,5"
    // is no number and stays text.
    for (const Case& c : {Case{"12", 12}, Case{"-3", -3}, Case{"1.5", 1.5f}, Case{"x", std::string("x")}, Case{"\"7\"", 7},
                          Case{"1,5", std::string("1,5")}, Case{"a\\\\b", std::string("a\\b")}, Case{"a\\nb", std::string("a\\nb")},
                          Case{"\"\"", std::string()}})
        EXPECT_EQ(CsvReader::Parse(CsvReader::Clean(c.field)), c.value) << c.field;
    // \r\n and \n\r each count as one break, as do a lone \r and \n, so no empty lines appear
    // between the five parts.
    EXPECT_EQ(CsvReader::SplitLines("a\r\nb\n\rc\rd\ne"), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

TEST(CsvReader, TooShortOrMissingFilesGiveNothing)
{
    // A header without any record counts as no data, the same as a missing file.
    EXPECT_FALSE(CsvReader::ReadCSV(WriteFile("header.csv", "a,b\n")));
    EXPECT_FALSE(CsvReader::ReadCSV(TempFolder() / "missing.csv"));
    // The raw reader keeps the header as row 0 and finds fields by position from 0 instead of by
    // column name.
    const auto raw = CsvReader::ReadCSVRaw(WriteFile("raw.csv", "a,b\n1,\"x\"\n"));
    ASSERT_TRUE(raw);
    ASSERT_EQ(raw->size(), 2u);
    EXPECT_EQ((*raw)[0].at(1), CsvReader::Value(std::string("b")));
    EXPECT_EQ((*raw)[1].at(0), CsvReader::Value(1));
}

TEST(SaveSystem, SavesWholeTypedRecords)
{
    engine::Log::SetQuiet(true);
    engine::Log::ClearCaptured();
    framework::SaveFiles::SetPersistentDataPath(TempFolder() / "saves");
    // Removes saves left by an earlier run with the same process id, so "never" and "slot" start
    // out absent.
    std::filesystem::remove_all(TempFolder() / "saves");

    EXPECT_FALSE(framework::SaveSystem<Progress>::Load("never"));
    EXPECT_TRUE(engine::Log::Contains("SaveFileDidntFound"));

    ASSERT_TRUE(framework::SaveSystem<Progress>::Save(Progress{3, "a much longer name than the next one"}, "slot"));
    // Shorter than the record before it on purpose: writing over the old file without cutting it
    // would leave the tail of the long name behind.
    ASSERT_TRUE(framework::SaveSystem<Progress>::Save(Progress{4, "short"}, "slot"));
    const auto loaded = framework::SaveSystem<Progress>::Load("slot");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->level, 4);
    EXPECT_EQ(loaded->name, "short");
    EXPECT_EQ(framework::SaveFiles::PathOf("slot").extension(), ".mvc");

    EXPECT_FALSE(framework::SaveSystem<Other>::Load("slot")) << "a record of another type";
    // Replaces the save with JSON that breaks off in the middle. Load must give an empty result
    // and not let the parse error out.
    std::ofstream(framework::SaveFiles::PathOf("slot"), std::ios::trunc) << "{\"type\": 1";
    EXPECT_FALSE(framework::SaveSystem<Progress>::Load("slot")) << "a damaged file";
}
