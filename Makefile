# Thin wrapper over CMake: `make run` builds and starts the engine, `make test` builds and runs every test.
JOBS ?= $(shell nproc)
RELEASE := build/release
SANITIZE := build/sanitize

.PHONY: run test bench release sanitize clean

release:
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE) -j $(JOBS)

sanitize:
	cmake -S . -B $(SANITIZE) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDV_SANITIZE=ON
	cmake --build $(SANITIZE) -j $(JOBS)

run: release
	$(RELEASE)/dornvimbo

test: release sanitize
	ctest --test-dir $(RELEASE) --output-on-failure -j $(JOBS)
	ctest --test-dir $(SANITIZE) --output-on-failure -j $(JOBS)

bench: release
	$(RELEASE)/bench/dv_bench

clean:
	rm -rf build
