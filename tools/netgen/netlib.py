"""Small helpers to write ONNX networks as protobuf text whose initializers live in a blob."""
import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper
from google.protobuf import text_format


class Graph:
    def __init__(self, name):
        self.name = name
        self.nodes = []
        self.inits = []
        self.count = 0

    def _fresh(self, hint):
        self.count += 1
        return "%s_%d" % (hint, self.count)

    def const(self, array, hint="w"):
        name = self._fresh(hint)
        self.inits.append(numpy_helper.from_array(np.asarray(array, dtype=np.float32), name))
        return name

    def const_i64(self, array, hint="shape"):
        name = self._fresh(hint)
        self.inits.append(numpy_helper.from_array(np.asarray(array, dtype=np.int64), name))
        return name

    def op(self, op_type, inputs, out=None, **attrs):
        out = out or self._fresh(op_type.lower())
        self.nodes.append(helper.make_node(op_type, inputs, [out], name=out, **attrs))
        return out

    # Common building blocks -------------------------------------------------------------
    def conv(self, x, weight, bias=None, out=None, stride=1, pad=0):
        w = np.asarray(weight, dtype=np.float32)
        b = np.zeros(w.shape[0], np.float32) if bias is None else np.asarray(bias, np.float32)
        return self.op("Conv", [x, self.const(w), self.const(b, "b")], out,
                       kernel_shape=list(w.shape[2:]), strides=[stride, stride],
                       pads=[pad, pad, pad, pad])

    def relu(self, x, out=None):
        return self.op("Relu", [x], out)

    def sigmoid(self, x, out=None):
        return self.op("Sigmoid", [x], out)

    def add(self, a, b, out=None):
        return self.op("Add", [a, b], out)

    def sub(self, a, b, out=None):
        return self.op("Sub", [a, b], out)

    def mul(self, a, b, out=None):
        return self.op("Mul", [a, b], out)

    def div(self, a, b, out=None):
        return self.op("Div", [a, b], out)

    def concat(self, xs, out=None, axis=1):
        return self.op("Concat", xs, out, axis=axis)

    def reshape(self, x, shape, out=None):
        return self.op("Reshape", [x, self.const_i64(shape)], out)

    def model(self, inputs, outputs):
        """inputs/outputs: lists of (name, dims)."""
        vi = lambda n, d: helper.make_tensor_value_info(n, TensorProto.FLOAT, d)
        graph = helper.make_graph(self.nodes, self.name, [vi(n, d) for n, d in inputs],
                                  [vi(n, d) for n, d in outputs], initializer=self.inits)
        m = helper.make_model(graph, opset_imports=[helper.make_opsetid("", 11)],
                              producer_name="senzo-netgen")
        m.ir_version = 6
        return m


def save(model, text_path, blob_path, location):
    """Moves every initializer into the blob (offset, length) and writes the text description."""
    blob = bytearray()
    for t in model.graph.initializer:
        raw = t.raw_data if t.raw_data else numpy_helper.to_array(t).tobytes()
        while len(blob) % 16:
            blob.append(0)
        offset = len(blob)
        blob.extend(raw)
        dims, dtype, name = list(t.dims), t.data_type, t.name
        t.Clear()
        t.name, t.data_type = name, dtype
        t.dims.extend(dims)
        t.data_location = TensorProto.EXTERNAL
        for k, v in (("location", location), ("offset", str(offset)), ("length", str(len(raw)))):
            e = t.external_data.add()
            e.key, e.value = k, v
    with open(text_path, "w") as f:
        f.write(text_format.MessageToString(model))
    with open(blob_path, "wb") as f:
        f.write(bytes(blob))
