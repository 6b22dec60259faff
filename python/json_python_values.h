// SPDX-License-Identifier: MIT
// JSON text as the Python values json.loads makes of it (the same types,
// values and key order), made faster for the rows of a batch: its forty
// thousand rows of forty values hold few distinct keys, texts and numbers
// (a core's data, the wire sizes, the requirement's own values recur), so
// each of those is made once and its object is shared by every place it
// recurs. Only immutable values are shared (str, int, float): a dict or list
// is always a new one, so what one result's caller changes no other sees.
#pragma once

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <array>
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
  // on itself (escapes, deep nesting, a malformed text) json.loads reads,
  // so the value or the error is always the one json.loads gives.
  PyObject* read(std::string_view text);

 private:
  // An object shared by each place its text recurs; `length` 0 is an
  // empty slot (the texts held are never empty: "" is not kept).
  template <std::size_t TextBytes>
  struct Slot {
    PyObject* object = nullptr;
    std::uint8_t length = 0;
    char text[TextBytes] = {};
  };
  using TextSlot = Slot<55>;    // keys and short texts (part numbers, wire sizes, labels)
  using NumberSlot = Slot<23>;  // a float's or a count's text
  static constexpr std::size_t kTextSlots = 4096;
  static constexpr std::size_t kNumberSlots = 16384;

  PyObject* value(int depth);
  PyObject* object(int depth);
  PyObject* array(int depth);
  PyObject* string();
  PyObject* number();
  PyObject* literal(std::string_view word, PyObject* object);
  // Marks the text as one json.loads is to read; nullptr.
  PyObject* giveUp();
  void skipSpace();

  const char* at_ = nullptr;
  const char* end_ = nullptr;
  bool givenUp_ = false;
  // The members or items read and not yet put into their dict or list, of
  // every level being read (each level knows where its own start).
  std::vector<PyObject*> pending_;
  std::vector<TextSlot> texts_;
  std::vector<NumberSlot> numbers_;
  PyObject* loads_ = nullptr;  // json.loads
};

}  // namespace velquor::python
