/*
 * Feeds the backup reader small JSON objects and expects the decoded text back, or an empty string
 * whenever the JSON, the key's value or its Base64 is unusable.
 */
#include "services/cloud/backup_record.h"

#include <gtest/gtest.h>

namespace zanto {
namespace {

std::string Backup(const std::string& base64)
{
    return R"({"ZantoTaco_GameSave": ")" + base64 + "\"}";
}

TEST(BackupRecordTest, DecodesEveryLengthOfPadding)
{
    EXPECT_EQ(ReadBackupRecord(Backup("dGFjb3Mh")), "tacos!");
    EXPECT_EQ(ReadBackupRecord(Backup("dGFjb3M=")), "tacos");
    EXPECT_EQ(ReadBackupRecord(Backup("dGFjbw==")), "taco");
}

TEST(BackupRecordTest, AnythingElseGivesNothing)
{
    // The cut at 28 keeps the 24 characters before the value and four of its own, so the JSON
    // never closes.
    const std::string records[] = {
        "",
        "tacos",
        "[1]",
        "{}",
        R"({"ZantoTaco_GameSave": 7})",
        Backup("dGFjbw==").substr(0, 28),
        Backup("dGFjb"),
        Backup("dGF*bw=="),
        Backup("dG=jbw=="),
        Backup("/////w=="),
        std::string(500'000, '['),
    };
    for (const std::string& record : records)
        EXPECT_EQ(ReadBackupRecord(record), "") << record.substr(0, 40);
}

} // namespace
} // namespace zanto
