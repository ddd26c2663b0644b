"""Converts a TensorFlow.js graph model (model.json + weight shards) into an ONNX graph that the
OpenCV 4.6 dnn importer accepts.

Only what the converted networks need is supported: convolutions (plain and depthwise, with the
fused bias / Relu / Relu6 / PRelu tails), element-wise Add / Sub / Mul / RealDiv, Relu, Relu6,
PRelu, Sigmoid, MaxPool, Pad, ResizeBilinear, ConcatV2, Reshape and Identity.

Layout: TensorFlow.js graphs are NHWC; the ONNX graph keeps every 4-D tensor as NCHW (what the
OpenCV importer runs), so 4-D graph inputs and outputs are NCHW as well. Other tensors keep their
shape. Relu6 becomes Clip with attribute bounds (see convert). Weights stored as float16 are widened to float32 (OpenCV rejects float16 initializers).

Usage as a library:
    model = load_tfjs("movenet.json")
    onnx_model = convert(model, inputs={"stack": [1, 192, 192, 3]}, outputs=["Sigmoid"])
"""
import base64
import json
import math
import os

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper

OPSET = 13

_DTYPES = {"float32": np.float32, "int32": np.int32, "float16": np.float16,
           "uint8": np.uint8, "uint16": np.uint16, "bool": np.bool_}


class ConversionError(Exception):
    pass


class TfjsModel:
    """The graph nodes by name and the decoded constant tensors."""

    def __init__(self, nodes, weights):
        self.nodes = nodes      # name -> node dict (op, input, attr)
        self.weights = weights  # name -> numpy array (float32 or int32)


def _decode_weights(manifest, read_shard):
    weights = {}
    for group in manifest:
        data = b"".join(read_shard(p) for p in group["paths"])
        offset = 0
        for spec in group["weights"]:
            shape = [int(d) for d in spec["shape"]]
            count = int(np.prod(shape)) if shape else 1
            quant = spec.get("quantization")
            stored = quant["dtype"] if quant else spec["dtype"]
            if stored not in _DTYPES:
                raise ConversionError("unsupported weight type %s for %s" % (stored, spec["name"]))
            size = count * np.dtype(_DTYPES[stored]).itemsize
            if offset + size > len(data):
                raise ConversionError("weights of %s run past the end of the shards" % spec["name"])
            raw = np.frombuffer(data, _DTYPES[stored], count, offset).reshape(shape)
            offset += size
            if quant and stored in ("uint8", "uint16"):
                raw = raw.astype(np.float32) * np.float32(quant["scale"]) + np.float32(quant["min"])
            if spec["dtype"] == "float32":
                raw = raw.astype(np.float32)
            elif spec["dtype"] == "int32":
                raw = raw.astype(np.int32)
            weights[spec["name"]] = raw
    return weights


def load_tfjs(json_path):
    """Reads model.json and the weight shards beside it."""
    with open(json_path) as f:
        doc = json.load(f)
    folder = os.path.dirname(os.path.abspath(json_path))

    def read_shard(name):
        path = os.path.normpath(os.path.join(folder, name))
        if os.path.dirname(path) != folder:
            raise ConversionError("weight shard outside the model folder: %s" % name)
        with open(path, "rb") as f:
            return f.read()

    return from_dict(doc, read_shard)


def from_dict(doc, read_shard):
    nodes = {n["name"]: n for n in doc["modelTopology"]["node"]}
    return TfjsModel(nodes, _decode_weights(doc["weightsManifest"], read_shard))


# --- attribute helpers ----------------------------------------------------------------------------


def _attr(node, key, default=None):
    a = node.get("attr", {}).get(key)
    if a is None:
        return default
    if "list" in a:
        lst = a["list"]
        if "i" in lst:
            return [int(v) for v in lst["i"]]
        if "s" in lst:
            return [base64.b64decode(v).decode() for v in lst["s"]]
        if "f" in lst:
            return [float(v) for v in lst["f"]]
        return []
    if "s" in a:
        return base64.b64decode(a["s"]).decode()
    if "b" in a:
        return bool(a["b"])
    if "i" in a:
        return int(a["i"])
    if "f" in a:
        return float(a["f"])
    return default


def _same_pads(size, kernel, stride, dilation=1):
    """TensorFlow SAME padding (the extra pixel goes at the end)."""
    eff = (kernel - 1) * dilation + 1
    out = int(math.ceil(size / float(stride)))
    total = max((out - 1) * stride + eff - size, 0)
    return total // 2, total - total // 2


def _strip_port(name):
    """'node:1' -> ('node', 1); '^node' (control input) -> None."""
    if name.startswith("^"):
        return None
    if ":" in name:
        base, port = name.rsplit(":", 1)
        return base, int(port)
    return name, 0


_NHWC_TO_NCHW_AXIS = {0: 0, 1: 2, 2: 3, 3: 1}


class _Builder:
    def __init__(self, model, resize_scale, strict):
        self.m = model
        self.strict = strict
        self.nodes = []
        self.inits = []
        self.values = {}  # tf tensor name -> (onnx name, tf shape NHWC for 4-D) or ("const", array)
        self.count = 0
        self.resize_scale = resize_scale

    def fresh(self, hint):
        self.count += 1
        return "%s__%d" % (hint, self.count)

    def const(self, array, hint):
        name = self.fresh(hint)
        self.inits.append(numpy_helper.from_array(np.ascontiguousarray(array), name))
        return name

    def emit(self, op, inputs, out, **attrs):
        self.nodes.append(helper.make_node(op, inputs, [out], name=out, **attrs))
        return out

    # Values ------------------------------------------------------------------------------------
    def constant(self, tf_name):
        port = _strip_port(tf_name)
        name = port[0]
        if name in self.m.weights:
            return self.m.weights[name]
        node = self.m.nodes.get(name)
        if node is not None and node["op"] == "Identity":
            return self.constant(node["input"][0])
        return None

    def value(self, tf_name):
        """(onnx name, tf shape) of a computed tensor, converting its producer on first use."""
        base, port = _strip_port(tf_name)
        if port != 0:
            raise ConversionError("multi-output op %s is not supported" % base)
        if base not in self.values:
            self.convert_node(base)
        return self.values[base]

    def as_operand(self, tf_name, other_shape):
        """An element-wise operand: a computed tensor or a constant laid out like the other side."""
        c = self.constant(tf_name)
        if c is None:
            return self.value(tf_name)
        c = np.asarray(c, np.float32)
        if other_shape is not None and len(other_shape) == 4 and c.ndim > 0:
            c = c.reshape((1,) * (4 - c.ndim) + c.shape).transpose(0, 3, 1, 2)
        return self.const(c, "k"), list(c.shape)

    # Nodes -------------------------------------------------------------------------------------
    def convert_node(self, name):
        node = self.m.nodes.get(name)
        if node is None:
            raise ConversionError("unknown tensor %s" % name)
        op = node["op"]
        handler = getattr(self, "op_" + op, None)
        if handler is None:
            raise ConversionError("unsupported op %s (%s)" % (op, name))
        out_name = name
        self.values[name] = handler(node, out_name)

    def _activation(self, x, shape, kind, out, alpha=None):
        if kind == "Relu":
            return self.emit("Relu", [x], out), shape
        if kind == "Relu6" and not self.strict:
            # OpenCV 4.6 takes Clip only with its bounds as attributes (the pre-opset-11 form) and
            # then fuses it into the convolution; twice as fast as the strict form below.
            return self.emit("Clip", [x], out, min=0.0, max=6.0), shape
        if kind == "Relu6":
            # Valid opset-13 ONNX that OpenCV also takes: min(max(x, 0), 6) = relu(x) - relu(x - 6).
            upper = self.emit("Relu", [self.emit("Sub", [x, self.const(np.float32([6.0]), "six")],
                                                 self.fresh(out + "_m6"))], self.fresh(out + "_r6"))
            lower = self.emit("Relu", [x], self.fresh(out + "_r"))
            return self.emit("Sub", [lower, upper], out), shape
        if kind == "Prelu":
            slope = np.asarray(alpha, np.float32).reshape(-1, 1, 1)
            return self.emit("PRelu", [x, self.const(slope, "slope")], out), shape
        raise ConversionError("unsupported fused activation %s" % kind)

    def _conv(self, node, out, depthwise):
        x, shape = self.value(node["input"][0])
        w = self.constant(node["input"][1])
        if w is None:
            raise ConversionError("convolution weights of %s are not constant" % node["name"])
        w = np.asarray(w, np.float32)
        if _attr(node, "data_format", "NHWC") != "NHWC":
            raise ConversionError("only NHWC convolutions are supported")
        strides = _attr(node, "strides", [1, 1, 1, 1])[1:3]
        dil = _attr(node, "dilations", [1, 1, 1, 1])[1:3]
        kh, kw = w.shape[0], w.shape[1]
        padding = _attr(node, "padding", "VALID")
        if padding == "SAME":
            ph = _same_pads(shape[1], kh, strides[0], dil[0])
            pw = _same_pads(shape[2], kw, strides[1], dil[1])
        elif padding == "VALID":
            ph = pw = (0, 0)
        elif padding == "EXPLICIT":
            e = _attr(node, "explicit_paddings")
            ph, pw = (e[2], e[3]), (e[4], e[5])
        else:
            raise ConversionError("unsupported padding %s" % padding)
        if depthwise:
            cin, mult = w.shape[2], w.shape[3]
            onnx_w = w.reshape(kh, kw, cin * mult).transpose(2, 0, 1)[:, None, :, :]
            group, cout = cin, cin * mult
        else:
            onnx_w = w.transpose(3, 2, 0, 1)
            group, cout = 1, w.shape[3]
        fused = _attr(node, "fused_ops", []) if node["op"].startswith(("_Fused", "Fused")) else []
        inputs = [x, self.const(np.ascontiguousarray(onnx_w), "w")]
        rest = fused
        if fused and fused[0] == "BiasAdd":
            inputs.append(self.const(np.asarray(self.constant(node["input"][2]), np.float32), "b"))
            rest = fused[1:]
        elif fused:
            raise ConversionError("unsupported fused ops %s" % fused)
        oh = (shape[1] + ph[0] + ph[1] - ((kh - 1) * dil[0] + 1)) // strides[0] + 1
        ow = (shape[2] + pw[0] + pw[1] - ((kw - 1) * dil[1] + 1)) // strides[1] + 1
        out_shape = [shape[0], oh, ow, cout]
        conv_out = out if not rest else self.fresh(out + "_conv")
        self.emit("Conv", inputs, conv_out, kernel_shape=[kh, kw], strides=list(strides),
                  dilations=list(dil), group=group, pads=[ph[0], pw[0], ph[1], pw[1]])
        if not rest:
            return conv_out, out_shape
        if len(rest) != 1:
            raise ConversionError("unsupported fused ops %s" % fused)
        alpha = self.constant(node["input"][3]) if rest[0] == "Prelu" else None
        return self._activation(conv_out, out_shape, rest[0], out, alpha)

    def op__FusedConv2D(self, node, out):
        return self._conv(node, out, False)

    def op_Conv2D(self, node, out):
        return self._conv(node, out, False)

    def op_FusedDepthwiseConv2dNative(self, node, out):
        return self._conv(node, out, True)

    def op_DepthwiseConv2dNative(self, node, out):
        return self._conv(node, out, True)

    def _binary(self, node, out, onnx_op):
        a_const = self.constant(node["input"][0]) is not None
        if a_const:
            b, bshape = self.value(node["input"][1])
            a, ashape = self.as_operand(node["input"][0], bshape)
        else:
            a, ashape = self.value(node["input"][0])
            b, bshape = self.as_operand(node["input"][1], ashape)
        # The computed side carries the NHWC shape; constants were laid out NCHW above.
        shape = bshape if a_const else ashape
        return self.emit(onnx_op, [a, b], out), shape

    def op_AddV2(self, node, out):
        return self._binary(node, out, "Add")

    def op_Add(self, node, out):
        return self._binary(node, out, "Add")

    def op_Sub(self, node, out):
        return self._binary(node, out, "Sub")

    def op_Mul(self, node, out):
        return self._binary(node, out, "Mul")

    def op_RealDiv(self, node, out):
        return self._binary(node, out, "Div")

    def op_Relu(self, node, out):
        x, shape = self.value(node["input"][0])
        return self._activation(x, shape, "Relu", out)

    def op_Relu6(self, node, out):
        x, shape = self.value(node["input"][0])
        return self._activation(x, shape, "Relu6", out)

    def op_Prelu(self, node, out):
        x, shape = self.value(node["input"][0])
        return self._activation(x, shape, "Prelu", out, self.constant(node["input"][1]))

    def op_Sigmoid(self, node, out):
        x, shape = self.value(node["input"][0])
        return self.emit("Sigmoid", [x], out), shape

    def op_Identity(self, node, out):
        x, shape = self.value(node["input"][0])
        return self.emit("Identity", [x], out), shape

    def op_MaxPool(self, node, out):
        x, shape = self.value(node["input"][0])
        k = _attr(node, "ksize")[1:3]
        s = _attr(node, "strides")[1:3]
        if _attr(node, "padding") == "SAME":
            ph, pw = _same_pads(shape[1], k[0], s[0]), _same_pads(shape[2], k[1], s[1])
        else:
            ph = pw = (0, 0)
        oh = (shape[1] + ph[0] + ph[1] - k[0]) // s[0] + 1
        ow = (shape[2] + pw[0] + pw[1] - k[1]) // s[1] + 1
        self.emit("MaxPool", [x], out, kernel_shape=list(k), strides=list(s),
                  pads=[ph[0], pw[0], ph[1], pw[1]])
        return out, [shape[0], oh, ow, shape[3]]

    def op_Pad(self, node, out):
        x, shape = self.value(node["input"][0])
        p = np.asarray(self.constant(node["input"][1]), np.int64).reshape(-1, 2)
        if len(shape) != 4:
            raise ConversionError("only 4-D Pad is supported")
        order = [0, 3, 1, 2]
        pads = [int(p[a, 0]) for a in order] + [int(p[a, 1]) for a in order]
        self.emit("Pad", [x, self.const(np.asarray(pads, np.int64), "pads")], out, mode="constant")
        return out, [shape[i] + int(p[i, 0] + p[i, 1]) for i in range(4)]

    def op_ResizeBilinear(self, node, out):
        x, shape = self.value(node["input"][0])
        size = np.asarray(self.constant(node["input"][1]), np.float64)
        size = size * self.resize_scale
        if np.any(np.abs(size - np.round(size)) > 1e-6):
            raise ConversionError("resize of %s does not scale to whole sizes" % node["name"])
        h, w = int(round(size[0])), int(round(size[1]))
        if _attr(node, "align_corners", False):
            mode = "align_corners"
        elif _attr(node, "half_pixel_centers", False):
            mode = "half_pixel"
        else:
            mode = "asymmetric"
        sizes = self.const(np.asarray([shape[0], shape[3], h, w], np.int64), "sizes")
        self.emit("Resize", [x, "", "", sizes], out, mode="linear",
                  coordinate_transformation_mode=mode)
        return out, [shape[0], h, w, shape[3]]

    def op_ConcatV2(self, node, out):
        ins = node["input"]
        axis = int(np.asarray(self.constant(ins[-1])).reshape(()))
        parts = [self.value(i) for i in ins[:-1]]
        shape = list(parts[0][1])
        axis = axis % len(shape)
        shape[axis] = sum(p[1][axis] for p in parts)
        onnx_axis = _NHWC_TO_NCHW_AXIS[axis] if len(shape) == 4 else axis
        self.emit("Concat", [p[0] for p in parts], out, axis=onnx_axis)
        return out, shape

    def op_Reshape(self, node, out):
        x, shape = self.value(node["input"][0])
        target = [int(v) for v in np.asarray(self.constant(node["input"][1])).reshape(-1)]
        total = int(np.prod(shape))
        if target.count(-1) == 1:
            known = int(np.prod([v for v in target if v != -1]))
            target[target.index(-1)] = total // known
        if int(np.prod(target)) != total:
            raise ConversionError("reshape of %s changes the element count" % node["name"])
        if len(shape) == 4:  # back to NHWC order so the flattening matches TensorFlow
            x = self.emit("Transpose", [x], self.fresh(out + "_nhwc"), perm=[0, 2, 3, 1])
        if len(target) == 4:
            y = self.emit("Reshape", [x, self.const(np.asarray(target, np.int64), "shape")],
                          self.fresh(out + "_nhwc"))
            self.emit("Transpose", [y], out, perm=[0, 3, 1, 2])
        else:
            self.emit("Reshape", [x, self.const(np.asarray(target, np.int64), "shape")], out)
        return out, target


def convert(model, inputs, outputs, output_names=None, resize_scale=1.0, graph_name="converted",
            strict=False):
    """inputs: {tf tensor name: NHWC shape} where the graph is cut (that tensor becomes a graph
    input, NCHW when 4-D); outputs: tf tensor names; output_names: ONNX names for them (default:
    the tf names). resize_scale multiplies the fixed ResizeBilinear sizes (for another input size).
    strict: only valid opset-13 ONNX (Relu6 as two Relu); otherwise Relu6 is a Clip with attribute
    bounds, which OpenCV fuses but onnx.checker rejects.
    """
    b = _Builder(model, resize_scale, strict)
    graph_inputs = []
    for name, shape in inputs.items():
        onnx_name = name
        b.values[name] = (onnx_name, list(shape))
        dims = [shape[0], shape[3], shape[1], shape[2]] if len(shape) == 4 else list(shape)
        graph_inputs.append(helper.make_tensor_value_info(onnx_name, TensorProto.FLOAT, dims))
    output_names = output_names or list(outputs)
    graph_outputs = []
    for tf_name, onnx_name in zip(outputs, output_names):
        x, shape = b.value(tf_name)
        if x != onnx_name:
            b.emit("Identity", [x], onnx_name)
        dims = [shape[0], shape[3], shape[1], shape[2]] if len(shape) == 4 else list(shape)
        graph_outputs.append(helper.make_tensor_value_info(onnx_name, TensorProto.FLOAT, dims))
    graph = helper.make_graph(b.nodes, graph_name, graph_inputs, graph_outputs, initializer=b.inits)
    m = helper.make_model(graph, opset_imports=[helper.make_opsetid("", OPSET)],
                          producer_name="senzo-tfjsconv")
    m.ir_version = 7
    return m
