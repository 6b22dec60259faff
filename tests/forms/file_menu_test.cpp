// SPDX-License-Identifier: MIT
#include "forms/file_menu.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "toolkit/message_service.h"

namespace velquor {
namespace {

TEST(FileMenuTest, ElevenItemsEachWithItsHint) {
  int notices = 0;
  std::set<std::string> captions;
  for (const FileMenuItem& item : kFileMenuItems) {
    captions.insert(item.caption);
    EXPECT_NE(std::string(item.hint), "");
    EXPECT_EQ(item.command == FileCommand::Notice, item.notice != nullptr) << item.caption;
    if (item.command == FileCommand::Notice) ++notices;
  }
  EXPECT_EQ(captions.size(), 11u);
  EXPECT_EQ(notices, 5);
  EXPECT_EQ(kFileMenuItems[1].command, FileCommand::Open);
  EXPECT_EQ(kFileMenuItems[2].command, FileCommand::OpenRequirement);
  EXPECT_EQ(kFileMenuItems[3].command, FileCommand::OpenLog);
  EXPECT_EQ(kFileMenuItems[6].command, FileCommand::SaveRequirement);
  EXPECT_EQ(kFileMenuItems[7].command, FileCommand::SaveLog);
  EXPECT_EQ(kFileMenuItems[8].command, FileCommand::SaveCondensed);
  EXPECT_STREQ(kFileMenuItems[4].caption, "Open  Last Session File");  // two blanks, as the menu shows it
}

TEST(FileMenuTest, NoticeHasTheCaptionAndTheTwoClosingLines) {
  RecordingMessageService messages;
  showNotice("This Item Saves the Current Settings", messages);
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_EQ(messages.messages()[0].caption, "Optional Feature Available by Special Order");
  EXPECT_EQ(messages.messages()[0].text, std::string("This Item Saves the Current Settings\n\n"
                                                     "It is Available at a moderate cost.\n") +
                                             kNoticeContactLine);
}

TEST(FileMenuTest, OpenedFileIsShownTwice) {
  RecordingMessageService messages;
  reportOpenedFile("/home/user/data.txt", messages);
  const RecordedMessage shown{"Test of FIleName", "/home/user/data.txt"};
  EXPECT_EQ(messages.messages(), (std::vector<RecordedMessage>{shown, shown}));
}

}  // namespace
}  // namespace velquor
