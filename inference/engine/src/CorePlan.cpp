/*
 * Decides which part of an ONNX graph runs on the core and lowers that part into a CorePlan of
 * core operators over channels-last values. A Planner visits the nodes in graph order, tracking
 * each tensor's dims, constant contents and core value; a node whose data inputs all have core
 * values and whose lowering succeeds is emitted, and any other node goes to the tail with its
 * estimated work, the first such boundary node also giving its reason. finish then splits the
 * graph outputs between core and tail, hands over the core values the tail reads and drops core
 * operators that reach nothing. planCore finally takes a lone half-pixel resize off the input.
 */
#include "CorePlan.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <numeric>
#include <set>

namespace senzo::inference::detail {
namespace {

// The logical axis found at each memory position.
std::vector<std::size_t> memoryOrder(std::size_t rank) {
    // Rank 4 is logical N, C, H, W stored as N, H, W, C, so memory position 1 holds axis 2 and
    // position 3 holds axis 1; any other rank is stored as written.
    if (rank == 4) return {0, 2, 3, 1};
    std::vector<std::size_t> order(rank);
    std::iota(order.begin(), order.end(), std::size_t{0});
    return order;
}

std::size_t elements(const Dims& dims) {
    // Starts from 1, so a scalar's empty dims count as one element, and any zero dim gives zero.
    return std::accumulate(dims.begin(), dims.end(), std::size_t{1}, std::multiplies<>());
}

// Whether a walk through memory meets the elements in row-major logical order.
bool inLogicalOrder(const Dims& dims) {
    // Size-1 axes are skipped because they move no element: {1, C, 1, 1} is in order, while {1, 3,
    // 4, 4} walks axes 2, 3, 1 and is not.
    std::size_t last = 0;
    bool any = false;
    for (std::size_t axis : memoryOrder(dims.size())) {
        if (dims[axis] == 1) continue;
        if (any && axis < last) return false;
        last = axis;
        any = true;
    }
    return true;
}

// A logical-order 4-D constant rearranged channels last.
std::vector<float> toMemoryOrder(const std::vector<float>& data, const Dims& dims) {
    // With one channel or a 1 x 1 image the two orders coincide and the data comes back unchanged;
    // other ranks are already in memory order.
    if (dims.size() != 4 || dims[1] == 1 || dims[2] * dims[3] == 1) return data;
    const std::size_t N = dims[0], C = dims[1], H = dims[2], W = dims[3];
    std::vector<float> out(data.size());
    // Traced with C 3, H 4, W 4 at n 0, c 1, h 0, w 2: logical index (1 * 4 + 0) * 4 + 2 = 18
    // moves to (0 * 4 + 2) * 3 + 1 = 7.
    for (std::size_t n = 0; n < N; ++n)
        for (std::size_t c = 0; c < C; ++c)
            for (std::size_t h = 0; h < H; ++h)
                for (std::size_t w = 0; w < W; ++w)
                    out[((n * H + h) * W + w) * C + c] = data[((n * C + c) * H + h) * W + w];
    return out;
}

Dims promote(const Dims& dims, std::size_t rank) {
    // Leading 1s are added, as numpy does: {3, 1, 1} promoted to rank 4 is {1, 3, 1, 1}; a rank
    // below the current size leaves the dims unchanged.
    Dims out(rank > dims.size() ? rank - dims.size() : 0, 1);
    out.insert(out.end(), dims.begin(), dims.end());
    return out;
}

// Multidirectional (numpy) broadcasting; false when the shapes do not broadcast.
bool broadcast(const Dims& a, const Dims& b, Dims& out) {
    // Worked: {3, 1} with {4} promotes to {3, 1} and {1, 4} and gives {3, 4}; {3} with {4} fails.
    const std::size_t rank = std::max(a.size(), b.size());
    const Dims pa = promote(a, rank), pb = promote(b, rank);
    out.assign(rank, 1);
    for (std::size_t i = 0; i < rank; ++i) {
        if (pa[i] != pb[i] && pa[i] != 1 && pb[i] != 1) return false;
        out[i] = pa[i] == 1 ? pb[i] : pa[i];
    }
    return true;
}

// A constant of `dims` broadcast to `out` (both logical, `out` of at least its rank), written out
// whole in logical order.
std::vector<float> broadcastTo(const std::vector<float>& data, const Dims& dims, const Dims& out) {
    const Dims in = promote(dims, out.size());
    std::vector<std::size_t> stride(out.size(), 0), index(out.size(), 0);
    // Strides run right to left over the promoted input, and a size-1 input axis gets stride 0 so
    // every index along it reads the same value: {3, 1, 1} against {1, 3, 2, 2} gives strides 0,
    // 1, 0, 0, so each channel's value fills its four positions.
    for (std::size_t i = out.size(), step = 1; i-- > 0;) {
        stride[i] = in[i] == 1 ? 0 : step;
        step *= in[i];
    }
    std::vector<float> whole(elements(out));
    for (float& v : whole) {
        std::size_t at = 0;
        for (std::size_t i = 0; i < out.size(); ++i) at += index[i] * stride[i];
        v = data[at];
        // Advances the index like an odometer, carrying into the axis to the left whenever one
        // wraps to 0.
        for (std::size_t i = out.size(); i-- > 0 && ++index[i] == out[i];) index[i] = 0;
    }
    return whole;
}

// Constants written out whole for a broadcast stay below this many values.
constexpr std::size_t kMaxWrittenOut = std::size_t{1} << 20;

template <typename T>
bool readValues(const onnx::TensorProto& t, const google::protobuf::RepeatedField<T>& typed, std::vector<T>& out) {
    // The element count comes from the declared dims: any negative dim refuses the tensor, and
    // empty dims give one value.
    std::size_t n = 1;
    for (auto d : t.dims()) {
        if (d < 0) return false;
        n *= static_cast<std::size_t>(d);
    }
    if (t.has_raw_data()) {
        // Raw bytes must hold exactly that many values and are copied in host byte order; without
        // raw data the typed repeated field must have exactly that many entries.
        if (t.raw_data().size() != n * sizeof(T)) return false;
        out.resize(n);
        if (n) std::memcpy(out.data(), t.raw_data().data(), n * sizeof(T));
        return true;
    }
    if (static_cast<std::size_t>(typed.size()) != n) return false;
    out.assign(typed.begin(), typed.end());
    return true;
}

// Returns the first attribute of that name, or null; the typed getters below fall back when it is
// missing or lacks the field asked for.
const onnx::AttributeProto* attribute(const onnx::NodeProto& node, const char* name) {
    for (const auto& a : node.attribute())
        if (a.name() == name) return &a;
    return nullptr;
}

std::int64_t intAttribute(const onnx::NodeProto& node, const char* name, std::int64_t fallback) {
    const auto* a = attribute(node, name);
    return a && a->has_i() ? a->i() : fallback;
}

float floatAttribute(const onnx::NodeProto& node, const char* name, float fallback) {
    const auto* a = attribute(node, name);
    return a && a->has_f() ? a->f() : fallback;
}

std::string stringAttribute(const onnx::NodeProto& node, const char* name, const std::string& fallback) {
    const auto* a = attribute(node, name);
    return a && a->has_s() ? a->s() : fallback;
}

std::vector<std::int64_t> intsAttribute(const onnx::NodeProto& node, const char* name,
                                        std::vector<std::int64_t> fallback = {}) {
    const auto* a = attribute(node, name);
    // An attribute that is present but holds no ints gives an empty list, not the fallback, so the
    // size checks of its callers refuse it.
    return a ? std::vector<std::int64_t>(a->ints().begin(), a->ints().end()) : fallback;
}

// What the planner knows of a tensor.
struct Tensor {
    bool known = false;  // dims known
    Dims dims;           // logical
    int value = -1;      // the core value holding it, when the core computes it
    // Set only for FLOAT or INT64 tensors whose contents were read; any other tensor, including
    // every node output, has neither.
    const std::vector<float>* floats = nullptr;
    const std::vector<std::int64_t>* ints = nullptr;
    bool constant() const { return floats || ints; }
};

// One node's outcome: its output dims and work, and how to lower it when its inputs are on the
// core (empty refusal) or why it cannot be.
struct Lowered {
    bool known = false;
    Dims dims;
    // Estimated cost in element operations, multiply-adds for convolutions; it feeds the core and
    // tail work totals.
    double work = 0;
    // Dims and work may be filled even for a refused node, so the tail's sizes and work stay
    // known.
    std::string refusal;
    // Adds the node's core operators to the plan and returns the core value holding its result;
    // run only when every data input has a core value.
    std::function<int()> emit;
};

// Sizes, strides and pads past this are taken for damage, not for a network.
constexpr std::int64_t kMaxWindow = 1 << 16;

// Bounds are inclusive: strides and dilations need at least 1, pads at least 0, and no value may
// exceed 65536.
bool allInRange(const std::vector<std::int64_t>& values, std::int64_t low) {
    return std::all_of(values.begin(), values.end(), [&](std::int64_t v) { return v >= low && v <= kMaxWindow; });
}

// pads: top, left, bottom, right; strides and dilations: height, width.
Window makeWindow(const std::vector<std::int64_t>& pads, std::int64_t kh, std::int64_t kw,
                  const std::vector<std::int64_t>& strides, const std::vector<std::int64_t>& dilations) {
    auto u = [](std::int64_t v) { return static_cast<std::uint32_t>(v); };
    Window win;
    // ONNX lists all pad begins before all pad ends, so indices 0 and 2 belong to height and 1 and
    // 3 to width.
    win.padTop = u(pads[0]);
    win.padLeft = u(pads[1]);
    win.padBottom = u(pads[2]);
    win.padRight = u(pads[3]);
    win.kernelHeight = u(kh);
    win.kernelWidth = u(kw);
    win.strideHeight = u(strides[0]);
    win.strideWidth = u(strides[1]);
    win.dilationHeight = u(dilations[0]);
    win.dilationWidth = u(dilations[1]);
    return win;
}

// Reads strides, pads, dilations and auto_pad for a kernel of kh x kw over an H x W input; false
// for a window the lowering does not take. `out`: the output height and width.
bool readWindow(const onnx::NodeProto& node, std::size_t H, std::size_t W, std::int64_t kh, std::int64_t kw,
                bool ceilMode, Window& win, std::size_t (&out)[2]) {
    // Missing attributes mean stride 1, dilation 1 and no padding.
    const auto strides = intsAttribute(node, "strides", {1, 1});
    const auto dilations = intsAttribute(node, "dilations", {1, 1});
    auto pads = intsAttribute(node, "pads", {0, 0, 0, 0});
    if (strides.size() != 2 || dilations.size() != 2 || pads.size() != 4 || !allInRange({kh, kw}, 1) ||
        !allInRange(strides, 1) || !allInRange(dilations, 1))
        return false;
    const std::int64_t in[2] = {static_cast<std::int64_t>(H), static_cast<std::int64_t>(W)};
    // The dilated kernel extent: a 3 x 3 kernel with dilation 2 spans 5 pixels.
    const std::int64_t span[2] = {(kh - 1) * dilations[0] + 1, (kw - 1) * dilations[1] + 1};
    const std::string autoPad = stringAttribute(node, "auto_pad", "NOTSET");
    if (autoPad == "VALID") {
        pads.assign(4, 0);
    } else if (autoPad == "SAME_UPPER" || autoPad == "SAME_LOWER") {
        for (int i = 0; i < 2; ++i) {
            // SAME sizes the output as ceil(in / stride) and pads just enough for it; traced for
            // in 4, stride 2, span 3: size 2, total 2 * 1 + 3 - 4 = 1, so SAME_UPPER puts 0 before
            // and 1 after, and SAME_LOWER 1 before and 0 after.
            const std::int64_t size = (in[i] + strides[i] - 1) / strides[i];
            const std::int64_t total = std::max<std::int64_t>(0, (size - 1) * strides[i] + span[i] - in[i]);
            const std::int64_t small = total / 2;
            pads[i] = autoPad == "SAME_UPPER" ? small : total - small;
            pads[i + 2] = total - pads[i];
        }
    } else if (autoPad != "NOTSET") {
        return false;
    }
    // Checked after auto_pad, so computed pads meet the same 0 to 65536 bound as explicit ones.
    if (!allInRange(pads, 0)) return false;
    for (int i = 0; i < 2; ++i) {
        // Worked: in 224, pads 1 and 1, span 3, stride 2 give room 223 and 223 / 2 + 1 = 112
        // outputs, or 113 when ceil mode rounds the division up; a window wider than the padded
        // input is refused.
        const std::int64_t room = in[i] + pads[i] + pads[i + 2] - span[i];
        if (room < 0) return false;
        out[i] = static_cast<std::size_t>((ceilMode ? (room + strides[i] - 1) : room) / strides[i] + 1);
    }
    win = makeWindow(pads, kh, kw, strides, dilations);
    return true;
}

// Operators that keep their input's shape: their size is known even when they stay in the tail.
const std::set<std::string> kShapeKeeping = {
    "Abs",   "Acos",    "Asin",        "Atan",      "Ceil",      "Cos",      "Elu",     "Erf",
    "Exp",   "Floor",   "HardSigmoid", "HardSwish", "LeakyRelu", "Log",      "Neg",     "Reciprocal",
    "Round", "Selu",    "Sign",        "Sin",       "Softplus",  "Softsign", "Tan",     "Tanh",
    "Relu",  "Sigmoid", "Sqrt",        "Clip",      "Identity",  "PRelu",    "Softmax", "LogSoftmax"};

// Holds the state of one planning pass: tensors by name, storage for constant contents, and the
// Constant node behind each constant output. run is called once and writes everything into the
// CorePlan it was given.
class Planner {
public:
    Planner(const onnx::ModelProto& model, CorePlan& plan) : model_(model), plan_(plan) {
        // The version of the default-domain import selects operator rules below (Softmax axis, Pad
        // inputs, Resize inputs and coordinates); without one it stays 1.
        for (const auto& op : model.opset_import())
            if (op.domain().empty() || op.domain() == "ai.onnx") opset_ = op.version();
    }

    void run(const std::string& inputName, const Dims& inputDims) {
        const auto& graph = model_.graph();
        for (const auto& t : graph.initializer()) addConstant(t.name(), t);
        Tensor& input = tensors_[inputName];
        // Initializers are registered first and the input entry is then reset, so an input that
        // also has an initializer of the same name counts as data.
        input = Tensor{};
        input.known = true;
        input.dims = inputDims;
        plan_.inputName = inputName;
        plan_.inputDims = inputDims;
        plan_.input = newValue(inputDims);
        input.value = plan_.input;

        plan_.nodeCount = static_cast<std::size_t>(graph.node_size());
        // Nodes are visited in graph order, which ONNX requires to be topological; a node reading
        // a name produced later finds it unknown and goes to the tail.
        for (int i = 0; i < graph.node_size(); ++i) visit(i, graph.node(i));
        finish();
    }

private:
    const onnx::ModelProto& model_;
    CorePlan& plan_;
    std::int64_t opset_ = 1;
    std::map<std::string, Tensor> tensors_;
    // Deques, so that the Tensor pointers into them stay valid as more constants are appended.
    std::deque<std::vector<float>> floats_;
    std::deque<std::vector<std::int64_t>> ints_;
    std::map<std::string, int> constantNodes_;  // output name -> Constant node index

    void addConstant(const std::string& name, const onnx::TensorProto& t) {
        Tensor c;
        c.known = true;
        // Negative dims are clamped to 0 here; readValues still refuses such a tensor, which then
        // becomes unknown.
        for (auto d : t.dims()) c.dims.push_back(d < 0 ? 0 : static_cast<std::size_t>(d));
        if (t.data_type() == onnx::TensorProto::FLOAT) {
            std::vector<float> v;
            if (readValues(t, t.float_data(), v)) c.floats = &floats_.emplace_back(std::move(v));
        } else if (t.data_type() == onnx::TensorProto::INT64) {
            std::vector<std::int64_t> v;
            if (readValues(t, t.int64_data(), v)) c.ints = &ints_.emplace_back(std::move(v));
        }
        // A tensor of another element type, or one whose contents do not match its dims, is stored
        // as unknown rather than as a constant with known dims.
        tensors_[name] = c.constant() ? c : Tensor{};
    }

    // Values are only ever appended, so an index stays valid; dead values later lose their data
    // but keep their slot.
    int newValue(const Dims& logical) {
        CoreValue v;
        v.dims = physicalDims(logical);
        plan_.values.push_back(std::move(v));
        return static_cast<int>(plan_.values.size()) - 1;
    }

    // A constant operand for a tensor of `rank` dims, broadcast as the graph broadcasts it.
    int constantValue(const std::vector<float>& data, const Dims& logical, std::size_t rank) {
        // The constant is promoted first: a {3, 1, 1} operand of a 4-D tensor is stored as
        // physical {1, 1, 1, 3}.
        const Dims dims = promote(logical, rank);
        CoreValue v;
        v.dims = physicalDims(dims);
        v.data = toMemoryOrder(data, dims);
        v.constant = true;
        plan_.values.push_back(std::move(v));
        return static_cast<int>(plan_.values.size()) - 1;
    }

    // Data already in the core's layout with its physical dims given directly; used for filters,
    // biases and slopes.
    int rawConstant(std::vector<float> data, Dims physical) {
        CoreValue v;
        v.dims = std::move(physical);
        v.data = std::move(data);
        v.constant = true;
        plan_.values.push_back(std::move(v));
        return static_cast<int>(plan_.values.size()) - 1;
    }

    int emit(CoreOp op, const Dims& logicalOut) {
        // Each operator gets a fresh output value, and operands are created before their operator,
        // so every op comes after the producers of its inputs.
        op.output = newValue(logicalOut);
        plan_.ops.push_back(std::move(op));
        return plan_.ops.back().output;
    }

    static bool isData(const Tensor* t) { return t && t->known && !t->constant(); }

    void visit(int index, const onnx::NodeProto& node) {
        // Constant nodes never become core operators: their value is recorded as a constant, and
        // finish adds the node to the tail only when a tail node reads it.
        if (node.op_type() == "Constant" && node.domain().empty()) {
            const auto* value = attribute(node, "value");
            if (node.output_size() == 1 && value && value->has_t())
                addConstant(node.output(0), value->t());
            else if (node.output_size() == 1)
                tensors_[node.output(0)] = Tensor{};
            if (node.output_size() == 1) constantNodes_[node.output(0)] = index;
            return;
        }
        std::vector<const Tensor*> in;
        for (const auto& name : node.input()) {
            // An empty name is an absent optional input and an unknown name a tensor nobody
            // produced; both become null.
            auto it = name.empty() ? tensors_.end() : tensors_.find(name);
            in.push_back(it == tensors_.end() ? nullptr : &it->second);
        }
        Lowered l;
        bool extraOutputs = false;
        // Extra outputs with empty names are absent and do not count.
        for (int i = 1; i < node.output_size(); ++i) extraOutputs = extraOutputs || !node.output(i).empty();
        if (!node.domain().empty() && node.domain() != "ai.onnx")
            l.refusal = "operator of domain " + node.domain();
        else if (extraOutputs || node.output_size() == 0)
            l.refusal = "more than one output";
        else
            l = lower(node, in);

        // Constant inputs need no core value, but at least one data input is needed, so a node
        // computed from constants alone goes to the tail.
        bool anyData = false, allOnCore = true;
        for (const Tensor* t : in) {
            if (!t || t->constant()) continue;
            anyData = true;
            allOnCore = allOnCore && t->value >= 0;
        }
        // A node's optional inputs may be absent; a named input nobody produced is unknown.
        for (int i = 0; i < node.input_size(); ++i)
            if (!node.input(i).empty() && !in[static_cast<std::size_t>(i)]) allOnCore = false;

        Tensor out;
        out.known = l.known;
        out.dims = l.dims;
        // Core operators are added only here; a refused node's emit never runs, so its constants
        // never enter the plan.
        if (l.refusal.empty() && l.emit && anyData && allOnCore) {
            out.value = l.emit();
            plan_.coreWork += l.work;
        } else {
            // A node whose dims are unknown cannot have its work estimated, and tailShare then
            // reports the whole network as tail.
            plan_.tailNodes.push_back(index);
            if (l.known && (node.op_type() == "Conv" || node.op_type() == "ConvTranspose"))
                plan_.tailMultiplyAdds += l.work;
            if (l.known)
                plan_.tailWork += l.work;
            else
                plan_.tailWorkKnown = false;
            // Only a boundary node, whose inputs all had core values, names the first refusal;
            // nodes after it are in the tail because of it and are not reported.
            if (plan_.firstRefusal.empty() && allOnCore) {
                const std::string why = !l.refusal.empty() ? l.refusal
                                        : !anyData         ? "only constant inputs"
                                                           : "not supported";
                plan_.firstRefusal = node.op_type() + " (node " + node.name() + "): " + why;
            }
        }
        // Only the first output is tracked; a tail node's result has neither a core value nor
        // constant contents, so its readers also go to the tail.
        if (node.output_size() > 0) tensors_[node.output(0)] = out;
    }

    void finish() {
        const auto& graph = model_.graph();
        std::set<int> exported;
        std::set<std::string> handed;
        // A graph output that is the network input itself has no core operator producing it, so it
        // is left to the tail.
        for (const auto& o : graph.output()) {
            const Tensor& t = tensors_[o.name()];
            if (t.value >= 0 && t.value != plan_.input) {
                plan_.outputs.push_back({o.name(), t.value, t.dims});
                exported.insert(t.value);
            } else {
                plan_.tailOutputs.push_back(o.name());
            }
        }
        std::set<int> constantNodes;
        // For each tail node's inputs: the Constant nodes they come from join the tail, the
        // network input marks the tail as reading it, and each core value is handed over once by
        // name and kept alive.
        for (int index : plan_.tailNodes)
            for (const auto& name : graph.node(index).input()) {
                if (name.empty()) continue;
                auto c = constantNodes_.find(name);
                if (c != constantNodes_.end()) constantNodes.insert(c->second);
                const Tensor& t = tensors_[name];
                if (t.value == plan_.input)
                    plan_.tailReadsInput = true;
                else if (t.value >= 0 && handed.insert(name).second) {
                    plan_.handover.push_back({name, t.value, t.dims});
                    exported.insert(t.value);
                }
            }
        // Sorting puts the added Constant nodes back among the others in graph order, ahead of
        // their readers.
        plan_.tailNodes.insert(plan_.tailNodes.end(), constantNodes.begin(), constantNodes.end());
        std::sort(plan_.tailNodes.begin(), plan_.tailNodes.end());
        // The set gives exports sorted and without duplicates, even for a value that is both a
        // graph output and handed over.
        plan_.exports.assign(exported.begin(), exported.end());
        dropDeadOps(exported);
    }

    // Operators whose results nothing reads (a converted model's unused heads): a runtime would
    // not even give them somewhere to write.
    void dropDeadOps(std::set<int> live) {
        std::vector<CoreOp> kept;
        // Walks backwards from the exported values: a kept op makes its inputs live, which works
        // because every op follows the producers of its inputs; ops on no path to an export are
        // removed.
        for (auto op = plan_.ops.rbegin(); op != plan_.ops.rend(); ++op) {
            if (!live.count(op->output)) continue;
            live.insert(op->inputs.begin(), op->inputs.end());
            kept.push_back(std::move(*op));
        }
        // kept was filled in reverse, so it is copied back reversed to restore the original order.
        plan_.ops.assign(std::make_move_iterator(kept.rbegin()), std::make_move_iterator(kept.rend()));
        for (std::size_t v = 0; v < plan_.values.size(); ++v)
            if (!live.count(static_cast<int>(v))) plan_.values[v].data.clear();
    }

    // Dispatches on the operator type; anything else is refused, but an operator that keeps its
    // input's shape still reports its dims and one unit of work per element.
    Lowered lower(const onnx::NodeProto& node, const std::vector<const Tensor*>& in) {
        const std::string& op = node.op_type();
        auto arg = [&](std::size_t i) -> const Tensor* { return i < in.size() ? in[i] : nullptr; };
        if (op == "Conv") return convolution(node, arg(0), arg(1), arg(2));
        if (op == "ConvTranspose") return deconvolution(node, arg(0), arg(1), arg(2));
        if (op == "MaxPool" || op == "AveragePool") return pooling(node, arg(0), op == "MaxPool");
        if (op == "GlobalAveragePool") return globalPooling(arg(0));
        if (op == "Add" || op == "Sub" || op == "Mul" || op == "Div") return binary(op, arg(0), arg(1));
        if (op == "Expand") return expand(arg(0), arg(1));
        if (op == "Relu" || op == "Clip" || op == "Sigmoid" || op == "Abs" || op == "Sqrt") return unary(node, in);
        if (op == "Identity") return identity(arg(0));
        if (op == "PRelu") return prelu(arg(0), arg(1));
        if (op == "Softmax") return softmax(node, arg(0));
        if (op == "Pad") return pad(node, in);
        if (op == "Resize") return resize(node, in);
        if (op == "Concat") return concat(node, in);
        if (op == "Reshape" || op == "Flatten") return reshape(node, arg(0), arg(1));
        if (op == "Transpose") return transpose(node, arg(0));
        Lowered l;
        l.refusal = "no counterpart";
        if (kShapeKeeping.count(op) && arg(0) && arg(0)->known) {
            l.known = true;
            l.dims = arg(0)->dims;
            l.work = static_cast<double>(elements(l.dims));
        }
        return l;
    }

    static Lowered refuse(Lowered l, const std::string& why) {
        l.refusal = why;
        return l;
    }

    // Lowered as the one operator `op` on x.
    Lowered onInput(Lowered l, CoreOp op, const Tensor* x) {
        const Dims out = l.dims;
        // The closure runs within the same visit, before the node's output is stored, so the
        // captured Tensor pointer still describes the input.
        l.emit = [this, op, x, out]() mutable {
            op.inputs = {x->value};
            return emit(std::move(op), out);
        };
        return l;
    }

    static bool isImage(const Tensor* t) { return t && t->known && t->dims.size() == 4; }

    Lowered convolution(const onnx::NodeProto& node, const Tensor* x, const Tensor* w, const Tensor* b) {
        Lowered l;
        if (!isImage(x) || !isImage(w)) return refuse(l, "not a 2-D convolution");
        const std::size_t N = x->dims[0], C = x->dims[1], O = w->dims[0];
        const std::int64_t group = intAttribute(node, "group", 1);
        Window win;
        std::size_t out[2];
        // The kernel size is taken from the weights' dims 2 and 3, not from kernel_shape.
        if (group < 1 || !readWindow(node, x->dims[2], x->dims[3], static_cast<std::int64_t>(w->dims[2]),
                                     static_cast<std::int64_t>(w->dims[3]), false, win, out))
            return refuse(l, "unsupported window");
        const std::size_t g = static_cast<std::size_t>(group);
        // ONNX weights are (O, C / group, kH, kW), so dims[1] must equal C / group.
        if (C % g != 0 || O % g != 0 || w->dims[1] != C / g) return refuse(l, "weights do not fit the input");
        l.known = true;
        l.dims = {N, O, out[0], out[1]};
        const std::size_t kh = w->dims[2], kw = w->dims[3];
        // Each output element reads C / group * kH * kW inputs; for 3 input channels, 32 outputs
        // of 112 x 112 and a 3 x 3 kernel that is 401408 * 27 = 10838016 multiply-adds.
        l.work = static_cast<double>(elements(l.dims)) * static_cast<double>(C / g * kh * kw);
        // Dims and work are set before this refusal, so a convolution whose weights are not
        // constant still counts its work in the tail.
        if (!w->floats || (b && (!b->floats || b->floats->size() != O)))
            return refuse(l, "weights that are not constant");
        const std::vector<float>* weights = w->floats;
        const std::vector<float>* bias = b ? b->floats : nullptr;
        const Dims outDims = l.dims;
        const double work = l.work;
        l.emit = [=] {
            CoreOp op;
            op.window = win;
            const std::size_t inPerGroup = C / g;
            std::vector<float> filter(weights->size());
            // One group per input channel, with more than one channel, is depthwise: the filter
            // becomes (1, kH, kW, O) and groupOutputs is the channel multiplier O / C.
            if (g == C && g > 1) {
                op.kind = CoreOpKind::DepthwiseConvolution;
                op.groupInputs = C;
                op.groupOutputs = O / C;
                for (std::size_t o = 0; o < O; ++o)
                    for (std::size_t y = 0; y < kh; ++y)
                        for (std::size_t xx = 0; xx < kw; ++xx)
                            filter[(y * kw + xx) * O + o] = (*weights)[(o * kh + y) * kw + xx];
                op.inputs = {x->value, rawConstant(std::move(filter), {1, kh, kw, O})};
            } else {
                op.kind = CoreOpKind::Convolution;
                op.groups = static_cast<std::uint32_t>(g);
                op.groupInputs = inPerGroup;
                op.groupOutputs = O / g;
                // Plain or grouped convolution: the filter is reordered from (O, C / group, kH,
                // kW) to (O, kH, kW, C / group).
                for (std::size_t o = 0; o < O; ++o)
                    for (std::size_t i = 0; i < inPerGroup; ++i)
                        for (std::size_t y = 0; y < kh; ++y)
                            for (std::size_t xx = 0; xx < kw; ++xx)
                                filter[((o * kh + y) * kw + xx) * inPerGroup + i] =
                                    (*weights)[((o * inPerGroup + i) * kh + y) * kw + xx];
                op.inputs = {x->value, rawConstant(std::move(filter), {O, kh, kw, inPerGroup})};
            }
            // A missing bias becomes O zeros, so each lowered convolution has exactly three
            // inputs.
            op.inputs.push_back(rawConstant(bias ? *bias : std::vector<float>(O, 0.f), {O}));
            op.multiplyAdds = work;
            return emit(std::move(op), outDims);
        };
        return l;
    }

    Lowered deconvolution(const onnx::NodeProto& node, const Tensor* x, const Tensor* w, const Tensor* b) {
        Lowered l;
        // An explicit output_shape or any auto_pad other than NOTSET is refused, so the output
        // size always follows from pads and output_padding.
        if (!isImage(x) || !isImage(w) || attribute(node, "output_shape") ||
            stringAttribute(node, "auto_pad", "NOTSET") != "NOTSET")
            return refuse(l, "not a plain 2-D transposed convolution");
        const std::size_t N = x->dims[0], C = x->dims[1], H = x->dims[2], W = x->dims[3];
        const std::int64_t group = intAttribute(node, "group", 1);
        const auto strides = intsAttribute(node, "strides", {1, 1});
        const auto dilations = intsAttribute(node, "dilations", {1, 1});
        const auto pads = intsAttribute(node, "pads", {0, 0, 0, 0});
        const auto extra = intsAttribute(node, "output_padding", {0, 0});
        // output_padding of at least the stride is refused, as are values outside the window
        // bounds.
        if (group < 1 || strides.size() != 2 || dilations.size() != 2 || pads.size() != 4 || extra.size() != 2 ||
            !allInRange(strides, 1) || !allInRange(dilations, 1) || !allInRange(pads, 0) || !allInRange(extra, 0) ||
            extra[0] >= strides[0] || extra[1] >= strides[1])
            return refuse(l, "unsupported window");
        const std::size_t g = static_cast<std::size_t>(group);
        // Transposed weights are (C, O / group, kH, kW), so dims[0] must equal the input channels.
        if (w->dims[0] != C || C % g != 0) return refuse(l, "weights do not fit the input");
        const std::size_t perGroupOut = w->dims[1], O = perGroupOut * g, kh = w->dims[2], kw = w->dims[3];
        // Worked: H 56, stride 2, kernel 4, pads 1 and 1, no output_padding: 2 * 55 + 0 + 3 + 1 -
        // 2 = 112.
        const std::int64_t outH = strides[0] * (static_cast<std::int64_t>(H) - 1) + extra[0] +
                                  (static_cast<std::int64_t>(kh) - 1) * dilations[0] + 1 - pads[0] - pads[2];
        const std::int64_t outW = strides[1] * (static_cast<std::int64_t>(W) - 1) + extra[1] +
                                  (static_cast<std::int64_t>(kw) - 1) * dilations[1] + 1 - pads[1] - pads[3];
        if (outH < 1 || outW < 1) return refuse(l, "unsupported window");
        l.known = true;
        l.dims = {N, O, static_cast<std::size_t>(outH), static_cast<std::size_t>(outW)};
        // Work is counted from the input side: each input element spreads over O / group * kH * kW
        // outputs.
        l.work = static_cast<double>(elements(x->dims)) * static_cast<double>(perGroupOut * kh * kw);
        if (!w->floats || (b && (!b->floats || b->floats->size() != O)))
            return refuse(l, "weights that are not constant");
        const std::vector<float>* weights = w->floats;
        const std::vector<float>* bias = b ? b->floats : nullptr;
        const Dims out = l.dims;
        const double work = l.work;
        l.emit = [=] {
            CoreOp op;
            op.kind = CoreOpKind::Deconvolution;
            op.window =
                makeWindow(pads, static_cast<std::int64_t>(kh), static_cast<std::int64_t>(kw), strides, dilations);
            op.adjustHeight = static_cast<std::uint32_t>(extra[0]);
            op.adjustWidth = static_cast<std::uint32_t>(extra[1]);
            op.groups = static_cast<std::uint32_t>(g);
            const std::size_t perGroupIn = C / g;
            op.groupInputs = perGroupIn;
            op.groupOutputs = perGroupOut;
            // (C, O per group, KH, KW) -> (O, KH, KW, C per group)
            std::vector<float> filter(weights->size());
            // Reorders (group, C per group, O per group, kH, kW) into (group, O per group, kH, kW,
            // C per group), which flattens to (O, kH, kW, C per group).
            for (std::size_t gi = 0; gi < g; ++gi)
                for (std::size_t i = 0; i < perGroupIn; ++i)
                    for (std::size_t o = 0; o < perGroupOut; ++o)
                        for (std::size_t y = 0; y < kh; ++y)
                            for (std::size_t xx = 0; xx < kw; ++xx)
                                filter[(((gi * perGroupOut + o) * kh + y) * kw + xx) * perGroupIn + i] =
                                    (*weights)[(((gi * perGroupIn + i) * perGroupOut + o) * kh + y) * kw + xx];
            op.inputs = {x->value, rawConstant(std::move(filter), {O, kh, kw, perGroupIn}),
                         rawConstant(bias ? *bias : std::vector<float>(O, 0.f), {O})};
            op.multiplyAdds = work;
            return emit(std::move(op), out);
        };
        return l;
    }

    Lowered pooling(const onnx::NodeProto& node, const Tensor* x, bool max) {
        Lowered l;
        // kernel_shape has no default here; a missing attribute gives an empty list and is
        // refused.
        const auto kernel = intsAttribute(node, "kernel_shape");
        if (!isImage(x) || kernel.size() != 2) return refuse(l, "not a 2-D pooling");
        const bool ceilMode = intAttribute(node, "ceil_mode", 0) != 0;
        Window win;
        std::size_t out[2];
        if (!readWindow(node, x->dims[2], x->dims[3], kernel[0], kernel[1], ceilMode, win, out))
            return refuse(l, "unsupported window");
        l.known = true;
        l.dims = {x->dims[0], x->dims[1], out[0], out[1]};
        // Dims and work are set before the ceil mode, 1 x 1 and padded average refusals, so those
        // still count in the tail.
        l.work = static_cast<double>(elements(l.dims)) * static_cast<double>(kernel[0] * kernel[1]);
        if (ceilMode) return refuse(l, "ceil mode");
        if (kernel[0] * kernel[1] < 2) return refuse(l, "a 1 x 1 window");
        if (!max && (win.padTop || win.padLeft || win.padBottom || win.padRight)) return refuse(l, "padded average");
        CoreOp op;
        op.kind = max ? CoreOpKind::MaxPooling : CoreOpKind::AveragePooling;
        op.window = win;
        return onInput(l, op, x);
    }

    Lowered globalPooling(const Tensor* x) {
        Lowered l;
        if (!isImage(x)) return refuse(l, "not an image");
        l.known = true;
        l.dims = {x->dims[0], x->dims[1], 1, 1};
        // Work is one unit per input element read.
        l.work = static_cast<double>(elements(x->dims));
        CoreOp op;
        op.kind = CoreOpKind::GlobalAveragePooling;
        return onInput(l, op, x);
    }

    // The core value for an operand of an element-wise operator with `out` dims. A constant of
    // more than one value that is broadcast is written out whole: XNNPACK broadcasts it by running
    // its kernel once per run of the innermost dim, which for a few channels (a value per colour
    // of an image) costs many times the operation itself.
    std::function<int()> operand(const Tensor* t, const Dims& out) {
        // Returns deferred functions, so constant values enter the plan only when the node is
        // actually emitted.
        const std::size_t rank = out.size();
        // Only a multi-value constant smaller than the output, with an output of at most 2^20
        // values, is written out; a {3, 1, 1} constant against {1, 3, 224, 224} becomes 150528
        // values. A single value or a full-size constant keeps its own dims, promoted to the
        // output's rank.
        if (t->floats && t->floats->size() > 1 && elements(t->dims) < elements(out) && elements(out) <= kMaxWrittenOut)
            return [=] { return constantValue(broadcastTo(*t->floats, t->dims, out), out, rank); };
        if (t->floats) return [=] { return constantValue(*t->floats, t->dims, rank); };
        return [=] { return t->value; };
    }

    Lowered binary(const std::string& type, const Tensor* a, const Tensor* b) {
        Lowered l;
        if (!a || !b || !a->known || !b->known || !broadcast(a->dims, b->dims, l.dims))
            return refuse(l, "operands that do not broadcast");
        l.known = true;
        l.work = static_cast<double>(elements(l.dims));
        const std::size_t rank = l.dims.size();
        for (const Tensor* t : {a, b}) {
            // Integer constants are refused even when their shapes broadcast.
            if (t->ints) return refuse(l, "integer operands");
            // Data operands of another rank would broadcast in memory order differently.
            if (!t->constant() && t->dims.size() != rank) return refuse(l, "operands of different ranks");
        }
        const CoreOpKind kind = type == "Add"   ? CoreOpKind::Add
                                : type == "Sub" ? CoreOpKind::Subtract
                                : type == "Mul" ? CoreOpKind::Multiply
                                                : CoreOpKind::Divide;
        auto first = operand(a, l.dims), second = operand(b, l.dims);
        const Dims out = l.dims;
        l.emit = [=] {
            CoreOp op;
            op.kind = kind;
            // A braced list is evaluated left to right, so the first operand's constant enters the
            // plan before the second's.
            op.inputs = {first(), second()};
            return emit(std::move(op), out);
        };
        return l;
    }

    Lowered expand(const Tensor* x, const Tensor* shape) {
        Lowered l;
        // The target shape must be constant INT64 contents.
        if (!x || !x->known || !shape || !shape->ints) return refuse(l, "shape that is not constant");
        Dims target;
        for (auto v : *shape->ints) {
            if (v < 0) return refuse(l, "negative shape");
            target.push_back(static_cast<std::size_t>(v));
        }
        if (!broadcast(x->dims, target, l.dims)) return refuse(l, "shapes that do not broadcast");
        l.known = true;
        l.work = static_cast<double>(elements(l.dims));
        // The input must keep its rank and be data; dims and work are set first, so a refused
        // Expand is still sized.
        if (x->dims.size() != l.dims.size() || x->constant()) return refuse(l, "expansion to another rank");
        // An Expand that changes nothing becomes a relabelling of the same memory.
        if (x->dims == l.dims) return sameMemory(l, x);
        const Dims out = l.dims;
        // x + 0, broadcast to the new shape.
        l.emit = [=] {
            CoreOp op;
            op.kind = CoreOpKind::Add;
            // The zero constant carries the full output shape, so the add's broadcasting of x does
            // the expansion.
            op.inputs = {x->value, rawConstant(std::vector<float>(elements(out), 0.f), physicalDims(out))};
            return emit(std::move(op), out);
        };
        return l;
    }

    static bool scalar(const Tensor* t, float& value) {
        // An absent operand is accepted and leaves value at its default; a present one must hold
        // exactly one float.
        if (!t) return true;
        if (!t->floats || t->floats->size() != 1) return false;
        value = t->floats->front();
        return true;
    }

    Lowered unary(const onnx::NodeProto& node, const std::vector<const Tensor*>& in) {
        Lowered l;
        const Tensor* x = in.empty() ? nullptr : in[0];
        if (!x || !x->known) return refuse(l, "unknown input");
        l.known = true;
        l.dims = x->dims;
        l.work = static_cast<double>(elements(l.dims));
        CoreOp op;
        const std::string& type = node.op_type();
        if (type == "Relu") {
            op.kind = CoreOpKind::Clamp;
            // Relu becomes a clamp with only its lower bound set.
            op.low = 0.f;
        } else if (type == "Clip") {
            // Bounds as attributes: before opset 11, and as the converted Relu6 are written. OpenCV
            // reads no other form, and every network must also run there.
            op.kind = CoreOpKind::Clamp;
            op.low = floatAttribute(node, "min", op.low);
            op.high = floatAttribute(node, "max", op.high);
            // in counts every listed input, empty placeholder names included, so a Clip with any
            // second input is refused.
            if (in.size() > 1) return refuse(l, "bounds as inputs");
        } else {
            op.kind = type == "Sigmoid" ? CoreOpKind::Sigmoid
                      : type == "Abs"   ? CoreOpKind::Abs
                                        : CoreOpKind::SquareRoot;
        }
        return onInput(l, op, x);
    }

    Lowered identity(const Tensor* x) {
        Lowered l;
        if (!x || !x->known) return refuse(l, "unknown input");
        l.known = true;
        l.dims = x->dims;
        return sameMemory(l, x);
    }

    Lowered prelu(const Tensor* x, const Tensor* slope) {
        Lowered l;
        if (!x || !x->known) return refuse(l, "unknown input");
        l.known = true;
        l.dims = x->dims;
        l.work = static_cast<double>(elements(l.dims));
        if (x->dims.size() != 4 || !slope || !slope->floats || slope->dims.size() > 4)
            return refuse(l, "slopes that are not per channel");
        // Only per-channel slopes on a 4-D input are taken: promoted to rank 4 they must be (1, C,
        // 1, 1) or a single value, which is repeated per channel; slopes of dims {C} promote to
        // (1, 1, 1, C) and are refused unless C is 1.
        const Dims s = promote(slope->dims, 4);
        const std::size_t C = x->dims[1];
        if (s[0] != 1 || s[2] != 1 || s[3] != 1 || (s[1] != 1 && s[1] != C))
            return refuse(l, "slopes that are not per channel");
        const std::vector<float> slopes = s[1] == C ? *slope->floats : std::vector<float>(C, slope->floats->front());
        const Dims out = l.dims;
        l.emit = [=] {
            CoreOp op;
            op.kind = CoreOpKind::PRelu;
            op.inputs = {x->value, rawConstant(slopes, {C})};
            return emit(std::move(op), out);
        };
        return l;
    }

    Lowered softmax(const onnx::NodeProto& node, const Tensor* x) {
        Lowered l;
        if (!x || !x->known || x->dims.empty()) return refuse(l, "unknown input");
        l.known = true;
        l.dims = x->dims;
        l.work = static_cast<double>(elements(l.dims));
        const auto rank = static_cast<std::int64_t>(x->dims.size());
        // The default axis is -1 from opset 13 and 1 before it.
        std::int64_t axis = intAttribute(node, "axis", opset_ >= 13 ? -1 : 1);
        if (axis < 0) axis += rank;
        if (axis < 0 || axis >= rank) return refuse(l, "bad axis");
        // Before opset 13 the soft-max runs over every dim from `axis` on.
        const std::int64_t lastReduced = opset_ >= 13 ? axis : rank - 1;
        // The core's soft-max runs over the innermost memory dim, channels for 4-D: with opset 13
        // and axis 1 on (1, C, H, W) it is taken per pixel, while before opset 13 axis 1 also
        // reduces H and W and is taken only when both are 1.
        const auto memoryLast = static_cast<std::int64_t>(memoryOrder(x->dims.size()).back());
        if (memoryLast < axis || memoryLast > lastReduced) return refuse(l, "not over the innermost dim");
        for (std::int64_t a = axis; a <= lastReduced; ++a)
            if (a != memoryLast && x->dims[static_cast<std::size_t>(a)] != 1)
                return refuse(l, "not over the innermost dim");
        CoreOp op;
        op.kind = CoreOpKind::Softmax;
        return onInput(l, op, x);
    }

    Lowered pad(const onnx::NodeProto& node, const std::vector<const Tensor*>& in) {
        Lowered l;
        const Tensor* x = in.empty() ? nullptr : in[0];
        if (!x || !x->known) return refuse(l, "unknown input");
        std::vector<std::int64_t> pads;
        float value = 0.f;
        // Before opset 11 pads and value are attributes; from 11 they are inputs: constant INT64
        // pads, an optional constant scalar value, and no fourth input.
        if (opset_ < 11) {
            pads = intsAttribute(node, "pads");
            value = floatAttribute(node, "value", 0.f);
        } else {
            if (in.size() < 2 || !in[1] || !in[1]->ints || in.size() > 3)
                return refuse(l, "pads that are not constant");
            pads = *in[1]->ints;
            if (!scalar(in.size() > 2 ? in[2] : nullptr, value))
                return refuse(l, "a padding value that is not constant");
        }
        const std::size_t rank = x->dims.size();
        // pads lists all begins, then all ends, one of each per axis.
        if (pads.size() != 2 * rank) return refuse(l, "pads that do not fit");
        if (!allInRange(pads, 0)) return refuse(l, "cropping pads");
        l.known = true;
        l.dims = x->dims;
        // Each axis grows by both its pads; dims and work are known before the mode refusal.
        for (std::size_t i = 0; i < rank; ++i) l.dims[i] += static_cast<std::size_t>(pads[i] + pads[i + rank]);
        l.work = static_cast<double>(elements(l.dims));
        if (stringAttribute(node, "mode", "constant") != "constant") return refuse(l, "a mode other than constant");
        CoreOp op;
        op.kind = CoreOpKind::Pad;
        op.padValue = value;
        // Pads are reordered into memory order: for 4-D, pads [0, 0, 1, 1, 0, 0, 1, 1] give before
        // and after of 0, 1, 1, 0.
        for (std::size_t axis : memoryOrder(rank)) {
            op.before.push_back(static_cast<std::size_t>(pads[axis]));
            op.after.push_back(static_cast<std::size_t>(pads[axis + rank]));
        }
        return onInput(l, op, x);
    }

    Lowered resize(const onnx::NodeProto& node, const std::vector<const Tensor*>& in) {
        Lowered l;
        const Tensor* x = in.empty() ? nullptr : in[0];
        if (!isImage(x)) return refuse(l, "not an image");
        // Before opset 11 scales are the second input; from 11 the inputs are X, roi, scales and
        // sizes.
        const std::size_t scalesAt = opset_ < 11 ? 1 : 2, sizesAt = 3;
        const Tensor* sizes = in.size() > sizesAt ? in[sizesAt] : nullptr;
        const Tensor* scales = in.size() > scalesAt ? in[scalesAt] : nullptr;
        bool exact = true;
        // Constant sizes take precedence over scales when both are given.
        if (sizes && sizes->ints && sizes->ints->size() == 4) {
            for (auto v : *sizes->ints) {
                if (v < 1) return refuse(l, "bad sizes");
                l.dims.push_back(static_cast<std::size_t>(v));
            }
        } else if (scales && scales->floats && scales->floats->size() == 4) {
            for (std::size_t i = 0; i < 4; ++i) {
                const double scaled = static_cast<double>(x->dims[i]) * (*scales->floats)[i];
                // Worked: 112 * 2 = 224 is exact, while 75 * 1.5 = 112.5 floors to 112 and marks
                // the resize as inexact, refused below.
                if (!(scaled >= 1.0 && scaled < 1e9)) return refuse(l, "bad scales");
                l.dims.push_back(static_cast<std::size_t>(std::floor(scaled)));
                exact = exact && std::floor(scaled) == scaled;
            }
        } else {
            return refuse(l, "sizes that are not constant");
        }
        l.known = true;
        // Bilinear work: four reads per output element.
        l.work = static_cast<double>(elements(l.dims)) * 4.0;
        const std::string coordinates =
            stringAttribute(node, "coordinate_transformation_mode", opset_ < 11 ? "asymmetric" : "half_pixel");
        if (stringAttribute(node, "mode", "nearest") != "linear") return refuse(l, "not bilinear");
        if (l.dims[0] != x->dims[0] || l.dims[1] != x->dims[1]) return refuse(l, "resizes batch or channels");
        if (!exact) return refuse(l, "scales that do not give whole sizes");
        if (intAttribute(node, "antialias", 0) != 0 || attribute(node, "axes"))
            return refuse(l, "antialiasing or axes");
        ResizeCoordinates mode;
        // pytorch_half_pixel matches half_pixel except where an output length is 1, so it is taken
        // only when both spatial sizes exceed 1.
        if (coordinates == "half_pixel" || (coordinates == "pytorch_half_pixel" && l.dims[2] > 1 && l.dims[3] > 1))
            mode = ResizeCoordinates::HalfPixel;
        else if (coordinates == "align_corners")
            mode = ResizeCoordinates::AlignCorners;
        else if (coordinates == "asymmetric")
            mode = ResizeCoordinates::Asymmetric;
        else
            return refuse(l, "coordinate mode " + coordinates);
        CoreOp op;
        op.kind = CoreOpKind::Resize;
        op.coordinates = mode;
        return onInput(l, op, x);
    }

    // Concatenation as a sum of zero-padded parts: each part padded out to the whole along the
    // axis, at its own offset.
    Lowered concat(const onnx::NodeProto& node, const std::vector<const Tensor*>& in) {
        Lowered l;
        if (in.empty()) return refuse(l, "no inputs");
        for (const Tensor* t : in)
            if (!t || !t->known || t->dims.size() != in[0]->dims.size()) return refuse(l, "unknown inputs");
        const auto rank = static_cast<std::int64_t>(in[0]->dims.size());
        std::int64_t axis = intAttribute(node, "axis", 1);
        if (axis < 0) axis += rank;
        if (axis < 0 || axis >= rank) return refuse(l, "bad axis");
        const auto a = static_cast<std::size_t>(axis);
        l.dims = in[0]->dims;
        // The axis size is summed over the parts; every other dim must match the first input's.
        l.dims[a] = 0;
        for (const Tensor* t : in) {
            for (std::size_t i = 0; i < t->dims.size(); ++i)
                if (i != a && t->dims[i] != in[0]->dims[i]) return refuse(l, "inputs that do not fit");
            l.dims[a] += t->dims[a];
        }
        l.known = true;
        // Each part is padded to the whole output, so work counts the output once per part.
        l.work = static_cast<double>(elements(l.dims)) * static_cast<double>(in.size());
        for (const Tensor* t : in)
            if (t->constant()) return refuse(l, "constant parts");
        const Dims out = l.dims;
        const std::vector<std::size_t> order = memoryOrder(out.size());
        // The axis's position in memory, which indexes the pad lists.
        const std::size_t at = static_cast<std::size_t>(std::find(order.begin(), order.end(), a) - order.begin());
        const std::vector<const Tensor*> parts = in;
        l.emit = [=] {
            // A single part needs no operator and reuses its value.
            if (parts.size() == 1) return parts[0]->value;
            int sum = -1;
            std::size_t offset = 0;
            for (const Tensor* t : parts) {
                CoreOp padded;
                padded.kind = CoreOpKind::Pad;
                padded.before.assign(out.size(), 0);
                padded.after.assign(out.size(), 0);
                // Worked for channel parts of 16 and 32 into 48: the first is padded 0 before and
                // 32 after, the second 16 before and 0 after, and the two are added.
                padded.before[at] = offset;
                padded.after[at] = out[a] - offset - t->dims[a];
                padded.inputs = {t->value};
                offset += t->dims[a];
                const int part = emit(std::move(padded), out);
                // The first padded part starts the sum and each later one is added to the running
                // total, giving n pads and n - 1 adds.
                if (sum < 0) {
                    sum = part;
                    continue;
                }
                CoreOp add;
                add.kind = CoreOpKind::Add;
                add.inputs = {sum, part};
                sum = emit(std::move(add), out);
            }
            return sum;
        };
        return l;
    }

    Lowered reshape(const onnx::NodeProto& node, const Tensor* x, const Tensor* shape) {
        Lowered l;
        if (!x || !x->known) return refuse(l, "unknown input");
        const std::size_t total = elements(x->dims);
        if (node.op_type() == "Flatten") {
            // The Flatten axis may equal the rank, which gives (all elements, 1); an input with no
            // elements gives (0, 0).
            auto axis = intAttribute(node, "axis", 1);
            if (axis < 0) axis += static_cast<std::int64_t>(x->dims.size());
            if (axis < 0 || axis > static_cast<std::int64_t>(x->dims.size())) return refuse(l, "bad axis");
            const std::size_t outer =
                elements(Dims(x->dims.begin(), x->dims.begin() + static_cast<std::ptrdiff_t>(axis)));
            l.dims = {outer, outer ? total / outer : 0};
        } else {
            if (!shape || !shape->ints) return refuse(l, "shape that is not constant");
            const bool allowZero = intAttribute(node, "allowzero", 0) != 0;
            std::size_t known = 1;
            int inferred = -1;
            for (std::size_t i = 0; i < shape->ints->size(); ++i) {
                const std::int64_t v = (*shape->ints)[i];
                std::size_t d;
                // A single -1 is inferred afterwards; a second -1, like any other negative,
                // refuses the shape.
                if (v == -1 && inferred < 0) {
                    inferred = static_cast<int>(i);
                    d = 1;
                } else if (v == 0 && !allowZero) {
                    if (i >= x->dims.size()) return refuse(l, "bad shape");
                    d = x->dims[i];
                } else if (v >= 0) {
                    d = static_cast<std::size_t>(v);
                } else {
                    return refuse(l, "bad shape");
                }
                l.dims.push_back(d);
                known *= d;
            }
            if (inferred >= 0) {
                // Worked: {1, 3, 4, 4} with shape {1, -1} gives known 1 and an inferred 48 / 1 =
                // 48.
                if (known == 0 || total % known != 0) return refuse(l, "bad shape");
                l.dims[static_cast<std::size_t>(inferred)] = total / known;
            }
        }
        if (elements(l.dims) != total) return refuse(l, "bad shape");
        l.known = true;
        l.work = static_cast<double>(total);
        // The core only relabels memory here, so both shapes must be stored in logical order: {1,
        // 256, 1, 1} to {1, 256} is taken, while {1, 3, 4, 4} to {1, 48} is refused because
        // channels-last memory holds its elements in another order.
        if (!inLogicalOrder(x->dims) || !inLogicalOrder(l.dims)) return refuse(l, "changes the memory order");
        return sameMemory(l, x);
    }

    Lowered transpose(const onnx::NodeProto& node, const Tensor* x) {
        Lowered l;
        if (!x || !x->known) return refuse(l, "unknown input");
        const std::size_t rank = x->dims.size();
        std::vector<std::int64_t> perm = intsAttribute(node, "perm");
        // Without perm the axes are reversed, as ONNX defines.
        if (perm.empty())
            for (std::size_t i = 0; i < rank; ++i) perm.push_back(static_cast<std::int64_t>(rank - 1 - i));
        std::vector<std::int64_t> sorted = perm;
        std::sort(sorted.begin(), sorted.end());
        // The sorted permutation must be 0 to rank - 1, so every entry is a distinct valid axis.
        for (std::size_t i = 0; i < sorted.size(); ++i)
            if (sorted.size() != rank || sorted[i] != static_cast<std::int64_t>(i)) return refuse(l, "bad permutation");
        for (auto p : perm) l.dims.push_back(x->dims[static_cast<std::size_t>(p)]);
        l.known = true;
        l.work = static_cast<double>(elements(l.dims));
        // The walk through the output's memory, in input axes, must be the input's own walk.
        std::vector<std::size_t> inWalk, outWalk;
        // Worked: (1, C, 1, 1) with perm 0, 2, 3, 1 walks [1] on both sides and is taken; (1, 3,
        // 4, 4) with the same perm walks input axes 2, 3, 1 but output 3, 1, 2, so it is refused.
        for (std::size_t axis : memoryOrder(rank))
            if (x->dims[axis] != 1) inWalk.push_back(axis);
        for (std::size_t axis : memoryOrder(rank))
            if (l.dims[axis] != 1) outWalk.push_back(static_cast<std::size_t>(perm[axis]));
        if (inWalk != outWalk) return refuse(l, "changes the memory order");
        return sameMemory(l, x);
    }

    // A reshape in memory order: same elements in the same order, other dims. Where even the dims
    // stay, the same value, except for the network input, which cannot also be read back.
    Lowered sameMemory(Lowered l, const Tensor* x) {
        const Dims out = l.dims;
        l.emit = [=] {
            // Physical dims decide: {1, C, 1, 1} to {1, C} is stored as {1, 1, 1, C} against {1,
            // C}, so it still gets a Reshape operator though no element moves.
            if (physicalDims(out) == physicalDims(x->dims) && x->value != plan_.input) return x->value;
            CoreOp op;
            op.kind = CoreOpKind::Reshape;
            op.inputs = {x->value};
            return emit(std::move(op), out);
        };
        return l;
    }
};

}  // namespace

Dims physicalDims(const Dims& logical) {
    Dims out;
    // Logical {1, 3, 224, 224} becomes {1, 224, 224, 3}; other ranks come out unchanged.
    for (std::size_t axis : memoryOrder(logical.size())) out.push_back(logical[axis]);
    return out;
}

double CorePlan::multiplyAdds() const {
    // The core operators that survived dropDeadOps plus the tail's convolutions.
    double total = tailMultiplyAdds;
    for (const CoreOp& op : ops) total += op.multiplyAdds;
    return total;
}

double CorePlan::tailShare() const {
    // Unknown tail work counts as all tail; a plan with no work at all has a share of 0.
    if (!tailWorkKnown) return 1.0;
    const double total = coreWork + tailWork;
    return total > 0 ? tailWork / total : 0.0;
}

namespace {

// Takes a half-pixel Resize off the core when it is the only operator reading the network input,
// the tail does not read the input and nothing exports the resized value; its output then becomes
// the plan input, with its physical dims in resizedInput.
void leaveLeadingResize(CorePlan& plan) {
    if (plan.tailReadsInput) return;
    int resize = -1;
    for (std::size_t i = 0; i < plan.ops.size(); ++i) {
        const CoreOp& op = plan.ops[i];
        if (std::find(op.inputs.begin(), op.inputs.end(), plan.input) == op.inputs.end()) continue;
        // A second reader of the input, or a reader that is not a half-pixel resize, leaves the
        // plan unchanged.
        if (resize >= 0 || op.kind != CoreOpKind::Resize || op.coordinates != ResizeCoordinates::HalfPixel) return;
        resize = static_cast<int>(i);
    }
    if (resize < 0) return;
    const int resized = plan.ops[static_cast<std::size_t>(resize)].output;
    // An exported resized value is a graph output or handed to the tail, so it must still be
    // computed.
    if (std::find(plan.exports.begin(), plan.exports.end(), resized) != plan.exports.end()) return;
    plan.input = resized;
    plan.resizedInput = plan.values[static_cast<std::size_t>(resized)].dims;
    // The erased operator's output value keeps its slot in values and now serves as the input.
    plan.ops.erase(plan.ops.begin() + resize);
}

}  // namespace

CorePlan planCore(const onnx::ModelProto& model, const std::string& inputName, const Dims& inputDims) {
    CorePlan plan;
    Planner(model, plan).run(inputName, inputDims);
    // Runs after the Planner has finished, since it reads exports and tailReadsInput.
    leaveLeadingResize(plan);
    return plan;
}

}  // namespace senzo::inference::detail
