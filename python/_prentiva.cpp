// The Python module's native part: one request (a line of prentiva-cli batch's input, as JSON) in,
// its answer (batch's output line) out, computed without the interpreter's lock so that threads of
// a Python program compute side by side. prentiva/__init__.py builds the requests and turns the
// answers into dicts, columns and exceptions.
// Python's headers first: they name a member "slots", which Qt's headers define as a keyword.
#include <pybind11/pybind11.h>

#include "app/cli/clicommon.h"

#include <string>

namespace py = pybind11;

PYBIND11_MODULE(_prentiva, m)
{
    m.doc() = "Prentiva's loan engine: batch requests answered in memory.";
    m.def(
        "run",
        [](const std::string &request) {
            Cli::BatchAnswer answer;
            {
                const py::gil_scoped_release release;
                answer = Cli::answerLine(1, QByteArray::fromStdString(request));
            }
            return std::string(answer.text.constData(), size_t(answer.text.size()));
        },
        py::arg("request"), "Answers one batch request (JSON) with its JSON answer.");
}
