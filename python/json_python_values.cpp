// SPDX-License-Identifier: MIT
#include "json_python_values.h"

#include <cstring>

namespace velquor::python {
namespace {

// Deeper than any output of the commands; json.loads reads what is deeper.
constexpr int kDeepest = 64;

// FNV-1a, then its high bits folded down: the slots are picked by the low
// ones, and texts that differ in their last digit must not share a slot.
std::uint32_t textHash(const char* text, std::size_t length) {
  std::uint32_t hash = 2166136261u;
  for (std::size_t i = 0; i < length; ++i) hash = (hash ^ static_cast<unsigned char>(text[i])) * 16777619u;
  return hash ^ (hash >> 15);
}

bool digit(char c) { return c >= '0' && c <= '9'; }

// The object of a slot for `text`: the one it holds, or the one `make`
// makes, kept in place of what the slot held. A new reference.
template <typename Slot, typename Make>
PyObject* shared(Slot& slot, const char* text, std::size_t length, Make make) {
  if (slot.length == length && std::memcmp(slot.text, text, length) == 0) {
    Py_INCREF(slot.object);
    return slot.object;
  }
  PyObject* made = make();
  if (made == nullptr) return nullptr;
  Py_XDECREF(slot.object);
  Py_INCREF(made);
  slot.object = made;
  slot.length = static_cast<std::uint8_t>(length);
  std::memcpy(slot.text, text, length);
  return made;
}

}  // namespace

JsonValueReader::JsonValueReader() : texts_(kTextSlots), numbers_(kNumberSlots) {
  if (PyObject* json = PyImport_ImportModule("json")) {
    loads_ = PyObject_GetAttrString(json, "loads");
    Py_DECREF(json);
  }
}

JsonValueReader::~JsonValueReader() {
  for (const TextSlot& slot : texts_) Py_XDECREF(slot.object);
  for (const NumberSlot& slot : numbers_) Py_XDECREF(slot.object);
  Py_XDECREF(loads_);
}

PyObject* JsonValueReader::read(std::string_view text) {
  if (loads_ == nullptr) {
    if (!PyErr_Occurred()) PyErr_SetString(PyExc_ImportError, "json.loads is not available");
    return nullptr;
  }
  at_ = text.data();
  end_ = text.data() + text.size();
  givenUp_ = false;
  PyObject* result = value(0);
  if (result != nullptr) {
    skipSpace();
    if (at_ == end_) return result;
    Py_DECREF(result);
    givenUp_ = true;
  }
  if (!givenUp_) return nullptr;
  PyObject* whole = PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "strict");
  if (whole == nullptr) return nullptr;
  result = PyObject_CallOneArg(loads_, whole);
  Py_DECREF(whole);
  return result;
}

PyObject* JsonValueReader::giveUp() {
  givenUp_ = true;
  return nullptr;
}

void JsonValueReader::skipSpace() {
  while (at_ < end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
}

PyObject* JsonValueReader::value(int depth) {
  skipSpace();
  if (at_ == end_ || depth > kDeepest) return giveUp();
  switch (*at_) {
    case '{':
      return object(depth);
    case '[':
      return array(depth);
    case '"':
      return string();
    case 't':
      return literal("true", Py_True);
    case 'f':
      return literal("false", Py_False);
    case 'n':
      return literal("null", Py_None);
    default:
      return number();
  }
}

PyObject* JsonValueReader::object(int depth) {
  ++at_;
  PyObject* dict = PyDict_New();
  if (dict == nullptr) return nullptr;
  skipSpace();
  if (at_ < end_ && *at_ == '}') {
    ++at_;
    return dict;
  }
  for (;;) {
    skipSpace();
    PyObject* key = at_ < end_ && *at_ == '"' ? string() : giveUp();
    if (key == nullptr) break;
    skipSpace();
    PyObject* item = at_ < end_ && *at_ == ':' ? (++at_, value(depth + 1)) : giveUp();
    const int set = item != nullptr ? PyDict_SetItem(dict, key, item) : -1;
    Py_DECREF(key);
    Py_XDECREF(item);
    if (set < 0) break;
    skipSpace();
    if (at_ < end_ && *at_ == ',') {
      ++at_;
      continue;
    }
    if (at_ < end_ && *at_ == '}') {
      ++at_;
      return dict;
    }
    giveUp();
    break;
  }
  Py_DECREF(dict);
  return nullptr;
}

PyObject* JsonValueReader::array(int depth) {
  ++at_;
  const std::size_t base = pending_.size();
  auto drop = [&] {
    for (std::size_t i = base; i < pending_.size(); ++i) Py_DECREF(pending_[i]);
    pending_.resize(base);
    return nullptr;
  };
  skipSpace();
  if (at_ < end_ && *at_ == ']') {
    ++at_;
    return PyList_New(0);
  }
  for (;;) {
    PyObject* item = value(depth + 1);
    if (item == nullptr) return drop();
    pending_.push_back(item);
    skipSpace();
    if (at_ < end_ && *at_ == ',') {
      ++at_;
      continue;
    }
    if (at_ < end_ && *at_ == ']') {
      ++at_;
      break;
    }
    giveUp();
    return drop();
  }
  PyObject* list = PyList_New(static_cast<Py_ssize_t>(pending_.size() - base));
  if (list == nullptr) return drop();
  // The list takes the references over.
  for (std::size_t i = base; i < pending_.size(); ++i)
    PyList_SET_ITEM(list, static_cast<Py_ssize_t>(i - base), pending_[i]);
  pending_.resize(base);
  return list;
}

PyObject* JsonValueReader::string() {
  const char* start = ++at_;
  for (; at_ < end_ && *at_ != '"'; ++at_) {
    // An escape is json.loads's to read; a control character is its to refuse.
    if (*at_ == '\\' || static_cast<unsigned char>(*at_) < 0x20) return giveUp();
  }
  if (at_ == end_) return giveUp();
  const auto length = static_cast<std::size_t>(at_ - start);
  ++at_;
  auto make = [&] { return PyUnicode_DecodeUTF8(start, static_cast<Py_ssize_t>(length), "strict"); };
  // A long text is a message, seldom twice the same.
  if (length == 0 || length > sizeof TextSlot::text) return make();
  return shared(texts_[textHash(start, length) % kTextSlots], start, length, make);
}

PyObject* JsonValueReader::number() {
  // JSON's grammar, as json.loads has it: a fraction or an exponent makes
  // a float, else an int. What it reads beside (NaN, Infinity) is its own.
  const char* start = at_;
  bool fraction = false;
  if (at_ < end_ && *at_ == '-') ++at_;
  if (at_ < end_ && *at_ == '0') {
    ++at_;
  } else if (at_ < end_ && digit(*at_)) {
    while (at_ < end_ && digit(*at_)) ++at_;
  } else {
    return giveUp();
  }
  if (at_ < end_ && *at_ == '.') {
    ++at_;
    if (at_ == end_ || !digit(*at_)) return giveUp();
    while (at_ < end_ && digit(*at_)) ++at_;
    fraction = true;
  }
  if (at_ < end_ && (*at_ == 'e' || *at_ == 'E')) {
    ++at_;
    if (at_ < end_ && (*at_ == '+' || *at_ == '-')) ++at_;
    if (at_ == end_ || !digit(*at_)) return giveUp();
    while (at_ < end_ && digit(*at_)) ++at_;
    fraction = true;
  }
  const auto length = static_cast<std::size_t>(at_ - start);
  if (length > sizeof NumberSlot::text) return giveUp();
  auto make = [&]() -> PyObject* {
    // Made as json.loads makes them: float(text), int(text).
    char text[sizeof NumberSlot::text + 1];
    std::memcpy(text, start, length);
    text[length] = '\0';
    if (!fraction) return PyLong_FromString(text, nullptr, 10);
    const double number = PyOS_string_to_double(text, nullptr, nullptr);
    if (number == -1.0 && PyErr_Occurred()) return nullptr;
    return PyFloat_FromDouble(number);
  };
  return shared(numbers_[textHash(start, length) % kNumberSlots], start, length, make);
}

PyObject* JsonValueReader::literal(std::string_view word, PyObject* object) {
  if (static_cast<std::size_t>(end_ - at_) < word.size() || std::memcmp(at_, word.data(), word.size()) != 0)
    return giveUp();
  at_ += word.size();
  Py_INCREF(object);
  return object;
}

}  // namespace velquor::python
