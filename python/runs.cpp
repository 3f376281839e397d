// Whole input files: run keeps every result, iter_run hands them over one at
// a time from a SampleStream, so its memory does not grow with the file.
#include "python/runs.h"

#include <pybind11/stl.h>

#include <optional>
#include <string>

#include "python/water_values.h"
#include "zelkor/api.h"

namespace zelkor_python {

namespace {

// A text holding a line break is the file's contents, anything else its path.
bool isText(const std::string& pathOrText) { return pathOrText.find('\n') != std::string::npos; }

// The iterator iter_run returns. The stream is advanced with the
// interpreter's lock released; a second thread calling next() meanwhile is
// refused, as a running generator refuses it.
class RunIterator {
public:
    explicit RunIterator(api::SampleStream stream) : stream_(std::move(stream)) {}
    api::Result next() {
        if (busy_) throw py::value_error("iter_run: the iterator is already running in another thread");
        busy_ = true;
        std::optional<api::Result> r;
        try {
            py::gil_scoped_release unlocked;
            r = stream_.next();
        } catch (...) {
            busy_ = false;
            throw;
        }
        busy_ = false;
        if (!r) throw py::stop_iteration();
        return std::move(*r);
    }

private:
    api::SampleStream stream_;
    bool busy_ = false;  // read and written with the lock held
};

const char* kRunDoc = R"doc(run(path_or_text, database=None) -> list of Result

Every sample of an input file, in order, as one run of the model (option
records carry over to later samples). A text holding a line break is the
file's contents, anything else its path. The list keeps every result with
its report text, some 30 KB a sample: for a file of thousands of samples, or
to see the first results before the last are computed, use iter_run, which
hands them over one at a time.
Raises zelkor.FileError (an OSError) when the file cannot be opened or read
(a folder, a line longer than 65536 characters), ValueError for a path
holding a NUL byte.)doc";

const char* kIterRunDoc = R"doc(iter_run(path_or_text, database=None) -> iterator of Result

The samples of run, one at a time and in input order: the file is read as
the samples are computed, and a result is handed over as soon as its sample
is done, so the memory taken does not grow with the length of the file.

    for r in zelkor.iter_run("SURVEY.IN"):
        print(r.title, r.saturation_index("CALCITE"))

The file is opened at once (zelkor.FileError, ValueError as run); a line
longer than 65536 characters or a read error raises zelkor.FileError when
the reading reaches it, after the results before it.)doc";

}  // namespace

void bindRuns(py::module_& m) {
    py::class_<RunIterator>(m, "RunIterator", "The results of iter_run, one sample at a time.")
        .def("__iter__", [](py::object self) { return self; })
        .def("__next__", &RunIterator::next);

    m.def(
        "run",
        [](const std::string& pathOrText, py::object database) {
            const api::Database db = databaseOr(database);
            py::gil_scoped_release unlocked;
            return isText(pathOrText) ? api::run(db, pathOrText) : api::runFile(db, pathOrText);
        },
        py::arg("path_or_text"), py::arg("database") = py::none(), kRunDoc);

    m.def(
        "iter_run",
        [](const std::string& pathOrText, py::object database) {
            const api::Database db = databaseOr(database);
            return RunIterator(isText(pathOrText) ? api::SampleStream::ofText(db, pathOrText)
                                                  : api::SampleStream(db, pathOrText));
        },
        py::arg("path_or_text"), py::arg("database") = py::none(), kIterRunDoc);
}

}  // namespace zelkor_python
