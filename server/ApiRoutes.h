#pragma once

#include <httplib.h>
#include <string>
#include <vector>

namespace buscacid {

// GET /api/pesquisa, /api/entrada and /api/palavras, answered from the data set that
// DataSetArguments name, opened by each worker thread (TWorkerDataSet).
void AddApiRoutes(httplib::Server& Server, const std::vector<std::string>& DataSetArguments);

} // namespace buscacid
