// SPDX-License-Identifier: MIT
#include "forms/file_menu.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace velquor {
namespace {

TEST(FileMenuTest, ElevenItemsEachWithItsHintAndItsOwnCommand) {
  std::set<std::string> captions;
  std::set<FileCommand> commands;
  for (const FileMenuItem& item : kFileMenuItems) {
    captions.insert(item.caption);
    commands.insert(item.command);
    EXPECT_NE(std::string(item.hint), "");
  }
  EXPECT_EQ(captions.size(), 11u);
  EXPECT_EQ(commands.size(), 11u);
  EXPECT_EQ(kFileMenuItems[1].command, FileCommand::Open);
  EXPECT_EQ(kFileMenuItems[6].command, FileCommand::SaveRequirement);
  EXPECT_STREQ(kFileMenuItems[4].caption, "Open  Last Session File");  // two blanks, as the menu shows it
}

}  // namespace
}  // namespace velquor
