// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "toolkit/message_service.h"
#include "toolkit/recording_canvas.h"

namespace velquor {
namespace {

TEST(RecordingMessageService, KeepsMessagesInOrderAndGivesThePresetAnswer) {
  RecordingMessageService messages(MessageAnswer::Cancel);
  MessageService& service = messages;
  EXPECT_EQ(service.show("DATA ENTRY ERROR", "first"), MessageAnswer::Cancel);
  messages.setAnswer(MessageAnswer::Ok);
  EXPECT_EQ(service.show("NOTICE", "second"), MessageAnswer::Ok);
  const std::vector<RecordedMessage> expected = {{"DATA ENTRY ERROR", "first"}, {"NOTICE", "second"}};
  EXPECT_EQ(messages.messages(), expected);
}

TEST(RecordingCanvas, RecordsCallsWithPenAndFontState) {
  RecordingCanvas canvas(640, 480);
  Canvas& c = canvas;
  c.setFontHeight(-20);  // a negative height means the same character height
  EXPECT_EQ(c.fontHeight(), 20);
  EXPECT_EQ(c.textWidth("ABCD"), 40);
  c.setFontColor(colors::kRed);
  c.textOut(10, 12, "ABCD");
  c.setPenColor(colors::kBlue);
  c.setPenWidth(3);
  c.moveTo(1, 2);
  c.lineTo(30, 40);
  c.fillRect(0, 0, 5, 6, colors::kGreen);

  ASSERT_EQ(canvas.ops().size(), 4u);
  const CanvasOp* text = canvas.findText("ABCD");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->x, 10);
  EXPECT_EQ(text->y, 12);
  EXPECT_EQ(text->color, colors::kRed);
  EXPECT_EQ(text->fontHeight, 20);
  const CanvasOp& line = canvas.ops()[2];
  EXPECT_EQ(line.kind, CanvasOp::Kind::LineTo);
  EXPECT_EQ(line.penWidth, 3);
  EXPECT_EQ(line.color, colors::kBlue);
  EXPECT_EQ(canvas.ops()[3].right, 5);
  EXPECT_EQ(c.width(), 640);

  c.setFontSize(12);  // 12 points at 96 pixels per inch
  EXPECT_EQ(c.fontHeight(), 16);
  EXPECT_EQ(c.fontSize(), 12);
}

TEST(RecordingPrinter, TurnsThePageForLandscape) {
  RecordingPrinter printer(5100, 6600);
  ASSERT_TRUE(printer.beginDocument(PageOrientation::Landscape, "table"));
  EXPECT_EQ(printer.pageWidth(), 6600);
  EXPECT_EQ(printer.pageHeight(), 5100);
  printer.canvas().textOut(1, 1, "x");
  ASSERT_TRUE(printer.endDocument());
  EXPECT_EQ(printer.page().texts().size(), 1u);
  ASSERT_TRUE(printer.beginDocument(PageOrientation::Portrait, "report"));
  EXPECT_EQ(printer.pageWidth(), 5100);
  EXPECT_TRUE(printer.page().ops().empty());  // a new document starts blank
}

}  // namespace
}  // namespace velquor
