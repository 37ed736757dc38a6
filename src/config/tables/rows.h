#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace OrvantelTable {

// The records of one table by their Id. They are visited in the order in which their keys were
// first stored, because the generators take the first row that matches.
template <class Record>
class Rows {
 public:
  using value_type = Record;
  using const_iterator = typename std::vector<Record>::const_iterator;

  // A repeated Id keeps its place and takes the new record.
  void Set(Record record) {
    const auto [place, isNew] = mPlaces.try_emplace(record.Id, mRecords.size());
    if (isNew) mRecords.emplace_back();
    mRecords[place->second] = std::move(record);
  }

  const Record* Find(const auto& id) const {
    const auto place = mPlaces.find(id);
    return place == mPlaces.end() ? nullptr : &mRecords[place->second];
  }

  const_iterator begin() const { return mRecords.begin(); }
  const_iterator end() const { return mRecords.end(); }
  std::size_t size() const { return mRecords.size(); }
  bool empty() const { return mRecords.empty(); }

 private:
  std::vector<Record> mRecords;
  std::map<decltype(Record::Id), std::size_t, std::less<>> mPlaces;
};

}  // namespace OrvantelTable
