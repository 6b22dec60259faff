// SPDX-License-Identifier: MIT
#include "json_python_values.h"

#include <charconv>
#include <cstring>
#include <system_error>

namespace velquor::python {
namespace {

// Deeper than any output of the commands; json.loads reads what is deeper.
constexpr int kDeepest = 64;

// The slot of a text: its bytes taken eight at a time, since the slots are
// looked up for every text a result holds.
std::uint32_t textHash(const char* text, std::size_t length) {
  std::uint64_t hash = length * 0x9E3779B97F4A7C15u;
  std::size_t i = 0;
  for (; i + 8 <= length; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text + i, 8);
    hash = (hash ^ word) * 0xFF51AFD7ED558CCDu;
    hash ^= hash >> 29;
  }
  std::uint64_t tail = 0;
  for (std::size_t k = 0; i < length; ++i, k += 8)
    tail |= std::uint64_t(static_cast<unsigned char>(text[i])) << k;
  hash = (hash ^ tail) * 0xC4CEB9FE1A85EC53u;
  return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

bool digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

JsonValueReader::JsonValueReader() : texts_(kTextSlots), firstKeys_(kDeepest + 2, kNoSlot) {
  if (PyObject* json = PyImport_ImportModule("json")) {
    loads_ = PyObject_GetAttrString(json, "loads");
    Py_DECREF(json);
  }
}

JsonValueReader::~JsonValueReader() {
  for (const TextSlot& slot : texts_) Py_XDECREF(slot.object);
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
    case '"': {
      std::uint16_t slot = kNoSlot;
      return string(slot);
    }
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
  // The keys of the objects at a depth come in the same order, mostly: each
  // is looked for first where the one before it says.
  std::uint16_t previous = kNoSlot;
  bool first = true;
  for (;;) {
    skipSpace();
    std::uint16_t slot = first ? firstKeys_[depth] : previous == kNoSlot ? kNoSlot : texts_[previous].next;
    PyObject* key = at_ < end_ && *at_ == '"' ? string(slot) : giveUp();
    if (key == nullptr) break;
    if (first)
      firstKeys_[depth] = slot;
    else if (previous != kNoSlot)
      texts_[previous].next = slot;
    previous = slot;
    first = false;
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

PyObject* JsonValueReader::string(std::uint16_t& slot) {
  const char* start = ++at_;
  for (; at_ < end_ && *at_ != '"'; ++at_) {
    // An escape is json.loads's to read; a control character is its to refuse.
    if (*at_ == '\\' || static_cast<unsigned char>(*at_) < 0x20) return giveUp();
  }
  if (at_ == end_) return giveUp();
  const auto length = static_cast<std::size_t>(at_ - start);
  ++at_;
  auto holds = [&](const TextSlot& kept) {
    return kept.length == length && std::memcmp(kept.text, start, length) == 0;
  };
  if (slot != kNoSlot && holds(texts_[slot])) {
    Py_INCREF(texts_[slot].object);
    return texts_[slot].object;
  }
  // A long text is a message, seldom twice the same.
  if (length == 0 || length > sizeof TextSlot::text) {
    slot = kNoSlot;
    return PyUnicode_DecodeUTF8(start, static_cast<Py_ssize_t>(length), "strict");
  }
  slot = static_cast<std::uint16_t>(textHash(start, length) % kTextSlots);
  TextSlot& kept = texts_[slot];
  if (holds(kept)) {
    Py_INCREF(kept.object);
    return kept.object;
  }
  PyObject* made = PyUnicode_DecodeUTF8(start, static_cast<Py_ssize_t>(length), "strict");
  if (made == nullptr) return nullptr;
  Py_XDECREF(kept.object);
  Py_INCREF(made);
  kept.object = made;
  kept.next = kNoSlot;
  kept.length = static_cast<std::uint8_t>(length);
  std::memcpy(kept.text, start, length);
  return made;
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
  // As json.loads makes them, int(text) and float(text): the text's
  // nearest double, as from_chars gives it, for every text but those it
  // refuses (beyond a double's range, a count beyond 64 bits), which
  // json.loads reads.
  if (fraction) {
    double number = 0;
    const auto [end, error] = std::from_chars(start, at_, number);
    if (error == std::errc() && end == at_) return PyFloat_FromDouble(number);
  } else {
    long long number = 0;
    const auto [end, error] = std::from_chars(start, at_, number);
    if (error == std::errc() && end == at_) return PyLong_FromLongLong(number);
  }
  return giveUp();
}

PyObject* JsonValueReader::literal(std::string_view word, PyObject* object) {
  if (static_cast<std::size_t>(end_ - at_) < word.size() || std::memcmp(at_, word.data(), word.size()) != 0)
    return giveUp();
  at_ += word.size();
  Py_INCREF(object);
  return object;
}

}  // namespace velquor::python
