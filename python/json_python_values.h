// SPDX-License-Identifier: MIT
// JSON text as the Python values json.loads makes of it (the same types,
// values and key order), made faster for the rows of a batch: a thousand
// results hold forty thousand rows of the same forty keys, so each key is
// made once and every row's dict shares it (as json.loads's own memo of
// keys does), found without hashing where it follows the key it followed
// last time; a short text (a part number, a wire size) is shared by every
// place it recurs. Only str objects are shared, which are immutable: every
// dict, list and number is a new one, so what the caller changes in one
// result no other result sees.
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace velquor::python {

class JsonValueReader {
 public:
  // Made, used and destroyed with the interpreter lock held.
  JsonValueReader();
  ~JsonValueReader();
  JsonValueReader(const JsonValueReader&) = delete;
  JsonValueReader& operator=(const JsonValueReader&) = delete;

  // A new reference to the value of `text`, one JSON value; nullptr with
  // the Python error set when it is no JSON. What the reader does not take
  // on itself (escapes, NaN, deep nesting, a malformed text) json.loads
  // reads, so the value or the error is always the one json.loads gives.
  PyObject* read(std::string_view text);

 private:
  // A text's str object, for each place the text recurs; `length` 0 is an
  // empty slot ("" is not kept: Python has one empty str already).
  struct TextSlot {
    PyObject* object = nullptr;
    std::uint16_t next = 0;  // as a key: the slot of the key that followed it last time
    std::uint8_t length = 0;
    char text[53] = {};
  };
  // 64 KB: the processor's caches keep them, where a larger table that
  // found more texts would cost more in misses than it saves.
  static constexpr std::size_t kTextSlots = 1024;
  static constexpr std::uint16_t kNoSlot = kTextSlots;

  PyObject* value(int depth);
  PyObject* object(int depth);
  PyObject* array(int depth);
  // The text at the quote `at_` points to; `slot` names the slot it was
  // found in or kept in (kNoSlot for none), and a key predicted there
  // is taken without hashing it.
  PyObject* string(std::uint16_t& slot);
  PyObject* number();
  PyObject* literal(std::string_view word, PyObject* object);
  // Marks the text as one json.loads is to read; nullptr.
  PyObject* giveUp();
  void skipSpace();

  const char* at_ = nullptr;
  const char* end_ = nullptr;
  bool givenUp_ = false;
  // The items read and not yet put into their list, of every list being
  // read (each knows where its own start).
  std::vector<PyObject*> pending_;
  std::vector<TextSlot> texts_;
  // The slot of the first key of the last object read at each depth.
  std::vector<std::uint16_t> firstKeys_;
  PyObject* loads_ = nullptr;  // json.loads
};

}  // namespace velquor::python
