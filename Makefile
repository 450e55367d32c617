# Thin wrapper over CMake: `make run` builds and starts the engine, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
RELEASE := build/release
SANITIZE := build/sanitize
# Only the parallel tests are built with ThreadSanitizer: it is many times slower.
TSAN := build/tsan

.PHONY: run test bench release sanitize tsan clean

release:
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE) -j $(JOBS)

sanitize:
	cmake -S . -B $(SANITIZE) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDV_SANITIZE=ON
	cmake --build $(SANITIZE) -j $(JOBS)

tsan:
	cmake -S . -B $(TSAN) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDV_TSAN=ON
	cmake --build $(TSAN) -j $(JOBS) --target parallel_tests

run: release
	$(RELEASE)/dornvimbo

test: release sanitize tsan
	ctest --test-dir $(RELEASE) --output-on-failure -j $(JOBS)
	ctest --test-dir $(SANITIZE) --output-on-failure -j $(JOBS)
	ctest --test-dir $(TSAN) --output-on-failure -j $(JOBS) -L parallel

bench: release
	$(RELEASE)/bench/dv_bench

clean:
	rm -rf build
